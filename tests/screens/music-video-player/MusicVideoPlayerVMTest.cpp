/*
 * Tests the music video view model directly, with a recording screen standing in as its delegate.
 * The tests check the history report it sends to the stub provider, the download progress it
 * reports back to the screen, and the watch-later and download records it keeps in the local
 * store.
 */
#include "screens/music-video-player/MusicVideoPlayerVM.h"

#include "VideoFixture.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <nlohmann/json.hpp>

namespace varnoli::test {
namespace {

// Records each callback as a line, in the order it arrives, so tests compare whole sequences.
class RecordingScreen : public MusicVideoPlayerVMProtocol {
public:
    void videoDownloadStarted() override { reports << QStringLiteral("started"); }
    void videoDownloadFinished() override { reports << QStringLiteral("finished"); }
    void videoDownloadRefused(const QString& message) override {
        reports << QStringLiteral("refused ") + message;
    }

    QStringList reports;
};

class MusicVideoPlayerVMTest : public VideoScreenTest {
protected:
    RecordingScreen screen;
    // screen is declared first, so it exists before vm takes its address and is destroyed after
    // vm.
    MusicVideoPlayerVM vm{&screen};
};

TEST_F(MusicVideoPlayerVMTest, AFinishedVideoIsReportedAsOnePlayOfItsWholeSeconds) {
    // 12.9 seconds is reported as 12, since the fraction is dropped rather than rounded; PlayCount
    // goes as the string "1", and PlayIn equals PlayOut.
    vm.trackVideoHistory(12.9, catalogueVideo(QStringLiteral("91001")));
    ASSERT_TRUE(waitUntilSettled());
    const auto body = nlohmann::json::parse(onlyRequestTo("/api/v5/ClientActivity/UserHistory").body);
    EXPECT_EQ(body["ContentId"], "91001");
    EXPECT_EQ(body["Type"], "V");
    EXPECT_EQ(body["PlayCount"], "1");
    EXPECT_EQ(body["TimeCountSecond"], 12);
    EXPECT_EQ(body["UserPlayListId"], "");
    EXPECT_EQ(body["PlayIn"], body["PlayOut"]);
}

TEST_F(MusicVideoPlayerVMTest, ADownloadTellsTheScreenWhenItStartsAndWhenItIsStored) {
    const VideoDataModel item = catalogueVideo(QStringLiteral("91001"));
    vm.startVideoDownload(item);
    // The download finishes asynchronously, so the test waits for both callbacks before checking
    // their order.
    ASSERT_TRUE(waitUntil([&] { return screen.reports.size() == 2; }));
    EXPECT_EQ(screen.reports, (QStringList{QStringLiteral("started"), QStringLiteral("finished")}));
    EXPECT_TRUE(DatabaseHandler{viewContext()}.getSongBy(item.contentID));
}

TEST_F(MusicVideoPlayerVMTest, WatchLaterAndDownloadsChangeTheStore) {
    const VideoDataModel item = catalogueVideo(QStringLiteral("91001"));
    const DatabaseHandler store{viewContext()};
    vm.setWatchLater(item, true);
    EXPECT_TRUE(store.getVideoBy(item.contentID));
    vm.setWatchLater(item, false);
    EXPECT_FALSE(store.getVideoBy(item.contentID));

    // A saved song record and a file in the download location; removeDownload must delete both.
    store.saveSong(toSongDataModel(item));
    const QString file = placeDownloadedFile(item);
    vm.removeDownload(item);
    EXPECT_FALSE(store.getSongBy(item.contentID));
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace varnoli::test
