/*
 * Checks the Qt media player on the GStreamer backend, using audio served by the stub provider. A
 * bad source must report exactly one failure. A replaced source must play to its end, counting
 * only the time actually played. A player the factory prepares ahead must play the source it is
 * then made for. Every wait is bounded by the real-media limit.
 */
#include "platform/media/qt/QtMediaPlayer.h"

#include "ProviderTest.h"
#include "RealMediaStack.h"
#include "WaitUntil.h"

namespace varnoli::platform {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

// The real player against the stub provider's generated four-second tone.
class QtMediaPlayerTest : public test::ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        // Selects the Qt Multimedia backend through QT_MEDIA_BACKEND before any player is made.
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }

    QUrl audio(const char* name) const {
        return QUrl(QString::fromStdString(provider.baseUrl() + "/media/audio.wav?name=") + name);
    }
};

TEST_F(QtMediaPlayerTest, ReportsOneFailurePerSource) {
    QtMediaPlayer player(QUrl(QString::fromStdString(provider.baseUrl() + "/media/missing.wav")));
    int failures = 0;
    QObject::connect(&player, &MediaPlayer::failed, [&] { ++failures; });
    player.setRate(1);
    ASSERT_TRUE(waitUntil([&] { return failures > 0; }, test::kRealMediaBound));
    // Events keep running a little longer, so a second failure report would be counted.
    test::pumpEvents(300ms);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(player.isReadyToPlay());
}

TEST_F(QtMediaPlayerTest, PlaysAReplacedSourceToItsEndAndCountsOnlyWhatPlayed) {
    QtMediaPlayer player(audio("first"));
    bool ended = false;
    QList<double> ticks;
    QObject::connect(&player, &MediaPlayer::playedToEnd, [&] { ended = true; });
    QObject::connect(&player, &MediaPlayer::ticked, [&](double seconds) { ticks << seconds; });
    player.setRate(1);
    ASSERT_TRUE(waitUntil([&] { return player.isReadyToPlay(); }, test::kRealMediaBound));

    player.replaceSource(audio("second"));
    ASSERT_TRUE(waitUntil([&] { return player.isReadyToPlay() && player.currentTime().value_or(0) > 0.3; },
                          test::kRealMediaBound));
    // Jumping to 3.4 s leaves about 0.6 s of the four-second tone to play before it ends.
    player.seek(3.4);
    ASSERT_TRUE(waitUntil([&] { return ended; }, test::kRealMediaBound));

    EXPECT_EQ(player.duration(), 4.0);
    // Once the source has played to its end, the rate is back at 0.
    EXPECT_EQ(player.rate(), 0.0f);
    EXPECT_FALSE(ticks.isEmpty());
    // About 0.3 s before the seek and 0.6 s after it; the 3-second jump is no listening.
    EXPECT_GT(player.watchedSeconds(), 0.5);
    EXPECT_LT(player.watchedSeconds(), 2.0);
}

TEST_F(QtMediaPlayerTest, APlayerSetUpAheadPlaysTheSourceItIsThenMadeFor) {
    QtMediaPlayerFactory factory;
    factory.preparePlayer();
    const std::unique_ptr<MediaPlayer> player = factory.makePlayer(audio("ahead"), 0);
    EXPECT_TRUE(player->hasSource());
    EXPECT_EQ(player->rate(), 0.0f) << "made at rate 0, as any other";
    player->setRate(1);
    // The backend may report the length after the first position.
    ASSERT_TRUE(waitUntil([&] { return player->currentTime().value_or(0) > 0 && player->duration(); },
                          test::kRealMediaBound));
    EXPECT_EQ(player->duration(), 4.0);
}

}  // namespace
}  // namespace varnoli::platform
