// The engine on the real media stack: Qt Multimedia with GStreamer, the
// library's store and the stub provider's streaming paths and audio.
#include "audio/AudioPlayer.h"
#include "audio/SystemAudioDependencies.h"

#include "EngineFixture.h"
#include "ProviderTest.h"
#include "RealMediaStack.h"
#include "WaitUntil.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/SongDataModel.h"
#include "platform/DownloadedFiles.h"
#include "support/ToneWav.h"

#include <QFile>

namespace varnoli::test {
namespace {

class StreamingPlaybackTest : public ProviderTest {
protected:
    // The base setup runs first and the real media stack is switched on before the engine is built
    // from the system dependencies.
    void SetUp() override {
        ProviderTest::SetUp();
        useRealMediaStack();
        engine = std::make_unique<AudioPlayer>(systemAudioDependencies());
        engine->delegate = &delegate;
    }
    void TearDown() override {
        // The engine is destroyed before the base teardown, so it is gone before the provider
        // stops.
        engine.reset();
        ProviderTest::TearDown();
    }

    static std::shared_ptr<AudioItem> item(const QString& contentId, const QString& playURL) {
        SongDataModel track;
        track.contentID = contentId;
        // The title repeats the content ID, so delegate lines such as "will s2" name the item
        // plainly.
        track.title = contentId;
        track.playURL = playURL;
        return AudioItem::fromTrack(track);
    }

    // The last progress reported for the current item, in seconds.
    double lastProgress() const {
        const QStringList progress = delegate.callsStartingWith("progress");
        // A line reads "progress <seconds> <percent>", so the second word is the time. With no
        // progress line yet, the result is 0.
        return progress.isEmpty() ? 0 : progress.last().section(u' ', 1, 1).toDouble();
    }

    RecordingDelegate delegate;
    std::unique_ptr<AudioPlayer> engine;
};

TEST_F(StreamingPlaybackTest, PlaysADownloadedFileThenAStreamToTheEndOfTheList) {
    SongDataModel downloaded;
    downloaded.contentID = QStringLiteral("d1");
    downloaded.playURL = QStringLiteral("music/d1.wav");
    DatabaseHandler{viewContext()}.saveSong(downloaded);
    // The file goes where the store looks for d1's play URL, so d1 plays from disk and s2 is
    // streamed.
    QFile file(platform::downloadedFilePath(QStringLiteral("music/d1.wav")).value());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(toneWav(1.5));
    file.close();

    engine->play({item("d1", "music/d1.wav"), item("s2", "music/s2.mp3")}, 0);
    // Playing a downloaded file needs no streaming-path answer, so the state is already playing on
    // return.
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
    ASSERT_TRUE(waitUntil([&] { return lastProgress() > 0; }, kRealMediaBound));
    ASSERT_TRUE(waitUntil([&] { return delegate.calls.contains("will s2"); }, kRealMediaBound));
    // Clearing the calls leaves only s2's progress for lastProgress, so "> 1" can't be met by d1's
    // 1.5-second tone.
    delegate.calls.clear();
    ASSERT_TRUE(waitUntil([&] { return lastProgress() > 1; }, kRealMediaBound));
    ASSERT_TRUE(waitUntil([&] { return delegate.calls.contains("state playing>stopped"); }, kRealMediaBound));

    const auto asked = provider.requestsTo("/api/v5/clientstreaming/getpth");
    ASSERT_EQ(asked.size(), 1u);
    // Only s2 asks for a streaming path, with its play URL percent-encoded as the name parameter.
    EXPECT_NE(asked[0].target.find("name=music%2Fs2.mp3"), std::string::npos);
    EXPECT_EQ(provider.requestsTo("/media/audio.wav").empty(), false);
    EXPECT_TRUE(delegate.allOnGuiThread);
}

TEST_F(StreamingPlaybackTest, ReportsBufferingWhenTheStreamStallsAndRecovers) {
    stub::Reply stalling;
    stalling.body = toneWav(4).toStdString();
    stalling.contentType = "audio/wav";
    stalling.fault = stub::Reply::Fault::StallMidBody;
    // The stub serves a 4-second tone but holds the body partway until midBody is released.
    provider.script("GET", "/media/audio.wav", stalling);

    engine->play({item("s1", "music/s1.mp3")}, 0);
    ASSERT_TRUE(
        waitUntil([&] { return delegate.calls.contains("state playing>buffering"); }, kRealMediaBound))
        << delegate.calls.join(u'\n').toStdString();
    // Releasing the stall lets the rest of the body through, so playback can resume and reach the
    // end.
    stalling.midBody.release();
    ASSERT_TRUE(waitUntil([&] { return delegate.calls.contains("state playing>stopped"); }, kRealMediaBound))
        << delegate.calls.join(u'\n').toStdString();

    // Started, stalled halfway, went on, and reached the end.
    const QStringList states = delegate.callsStartingWith("state");
    EXPECT_EQ(states.first(), QStringLiteral("state stopped>buffering"));
    EXPECT_EQ(states.last(), QStringLiteral("state playing>stopped"));
    const qsizetype stall = states.indexOf(QStringLiteral("state playing>buffering"));
    // The stall must come after the opening state, and it must be followed directly by the return
    // to playing.
    ASSERT_GT(stall, 0) << states.join(u'\n').toStdString();
    EXPECT_EQ(states.value(stall + 1), QStringLiteral("state buffering>playing"));
}

}  // namespace
}  // namespace varnoli::test
