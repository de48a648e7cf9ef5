/*
 * Tests the music video screen as the coordinator opens it over a list of catalogue videos, with
 * fakes for the video player, toasts, sheets and host. open pushes the screen, waits for pending
 * requests and lays it out, so rows and frames can be read. The tests cover the chosen video and
 * its selected row, the layout after full screen and indexes outside the list. They also cover
 * stopping on leave, favourites and watch later against the local store, the row menu, sharing and
 * history reporting.
 */
#include "screens/music-video-player/MusicVideoPlayerVC.h"

#include "VideoFixture.h"

#include "common/BackSearchBar.h"
#include "common/MoreMenuModel.h"
#include "common/MoreMenuVC.h"
#include "common/TextKeys.h"
#include "common/VideoSongCell.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "screens/music-video-player/MusicVideoTopView.h"
#include "screens/music-video-player/VideoMenuView.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include "RecordingHostNotifier.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

// The streaming-path route; each catalogue video that is opened asks it once for its stream.
constexpr auto kPathRoute = "/api/v5/clientstreaming/getpth";

QList<VideoDataModel> tenVideos() {
    QList<VideoDataModel> list;
    for (int i = 0; i < 10; ++i) {
        // Ids run from 91001 to 91010 and titles from Video 1 to Video 10, so index 3 is 91004,
        // titled Video 4.
        list << catalogueVideo(QString::number(91001 + i), QStringLiteral("Video %1").arg(i + 1));
    }
    return list;
}

DatabaseHandler store() {
    return DatabaseHandler{viewContext()};
}

class MusicVideoPlayerVCTest : public VideoScreenTest {
protected:
    // ASSERT_* cannot be used in a function that returns a value, so a missing screen is reported
    // with EXPECT_NE.
    MusicVideoPlayerVC& open(const QList<VideoDataModel>& list, qint64 index) {
        coordinator->gotoMusicVideoPlayer(list, index);
        auto* screen = dynamic_cast<MusicVideoPlayerVC*>(top());
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(waitUntilSettled());
        screen->view()->layoutIfNeeded();
        return *screen;
    }

    static QList<int> selectedRows(MusicVideoPlayerVC& screen) {
        QList<int> rows;
        for (const ui::IndexPath& path : screen.collectionView->indexPathsForSelectedItems()) {
            rows << path.item;
        }
        return rows;
    }
};

TEST_F(MusicVideoPlayerVCTest, OpensOnTheChosenVideoWithTheMusicPlayerClosed) {
    MusicVideoPlayerVC& screen = open(tenVideos(), 3);
    EXPECT_EQ(screen.topView->titleLabel->text(), QStringLiteral("Video 4"));
    EXPECT_EQ(selectedRows(screen), QList<int>{3});
    EXPECT_EQ(screen.collectionView->numberOfItems(0), 10);
    EXPECT_TRUE(videoPlayer().playing);
    EXPECT_TRUE(screen.collectionView->frameForItem({0, 0}));
    // The first row sits kHeaderGap below the top, with width 343, which is 375 minus 32.
    EXPECT_EQ(screen.collectionView->frameForItem({0, 0})->top(), MusicVideoPlayerAdapter::kHeaderGap);
    EXPECT_EQ(screen.collectionView->frameForItem({0, 0})->size(), QSizeF(375 - 32, 72));

    screen.didSelectVideo(6);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(screen.index, 6);
    EXPECT_EQ(screen.topView->titleLabel->text(), QStringLiteral("Video 7"));
    // Two path requests: one for the opening video and one for video 7.
    EXPECT_EQ(requestsTo(kPathRoute), 2);
}

TEST_F(MusicVideoPlayerVCTest, LeavingFullScreenLaysTheScreenOutAgain) {
    MusicVideoPlayerVC& screen = open(tenVideos(), 0);
    const QRectF header = screen.topView->frame();
    // The header sits directly under the back-search bar and spans the full 375 width.
    EXPECT_EQ(header, QRectF(0, BackSearchBar::kHeight, 375, musicVideoTopHeaderHeight()));
    const QRectF list = screen.collectionView->frame();
    // Full screen takes the whole window, as the player would.
    screen.topView->setFrame(screen.view()->bounds());
    screen.collectionView->setFrame(QRectF());

    // Leaving full screen must restore both the header and the list frames exactly as they were.
    screen.topView->onFullscreen(false);
    EXPECT_EQ(screen.topView->frame(), header);
    EXPECT_EQ(screen.collectionView->frame(), list);
}

TEST_F(MusicVideoPlayerVCTest, AListWithoutTheChosenVideoOpensWithNothingPlaying) {
    struct Case {
        QList<VideoDataModel> videos;
        qint64 index;
    };
    // An empty list, an index one past the end and a negative index: none of them names a video.
    for (const Case& c : {Case{{}, 0}, Case{tenVideos(), 10}, Case{tenVideos(), -1}}) {
        MusicVideoPlayerVC& screen = open(c.videos, c.index);
        EXPECT_TRUE(screen.topView->titleLabel->text().isEmpty());
        EXPECT_TRUE(selectedRows(screen).isEmpty());
        // Passing the list size is out of range too; neither this selection nor the download
        // callbacks may start anything.
        screen.didSelectVideo(int(c.videos.size()));
        screen.downloadCancelled();
        screen.videoDownloadStarted();
        EXPECT_FALSE(videoPlayer().source);
        // Popping lets the next case open a fresh screen.
        coordinator->pop(false);
    }
    ASSERT_TRUE(waitUntilSettled());
    // No case ever asked for a stream.
    EXPECT_EQ(requestsTo(kPathRoute), 0);
}

TEST_F(MusicVideoPlayerVCTest, LeavingTheScreenStopsTheVideo) {
    MusicVideoPlayerVC& screen = open(tenVideos(), 0);
    ASSERT_TRUE(videoPlayer().playing);
    // Pushing another screen clears the source as well as stopping playback.
    coordinator->gotoSearch();
    EXPECT_FALSE(videoPlayer().source);
    EXPECT_FALSE(videoPlayer().playing);
    coordinator->pop(false);
    EXPECT_FALSE(videoPlayer().playing) << "nothing restarts it until a row is chosen";
    screen.didSelectVideo(2);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(videoPlayer().playing);
}

TEST_F(MusicVideoPlayerVCTest, FavouritesNeedASignedInUserWatchLaterDoesNot) {
    MusicVideoPlayerVC& screen = open(tenVideos(), 0);
    signOut();
    // While signed out, favourite is refused with the not-logged-in toast, but watch later is
    // stored locally and confirmed.
    screen.topView->favButton->tapGesture();
    screen.topView->watchLaterButton->tapGesture();
    EXPECT_EQ(toasts().texts,
              (QStringList{userNotLogInMessage(), localized(ToastMessageKey::videAddedToWatchLater)}));
    EXPECT_FALSE(store().getFavByContentId(QStringLiteral("91001")));
    EXPECT_TRUE(store().getVideoBy(QStringLiteral("91001")));
    EXPECT_EQ(screen.topView->watchLaterButton->titleLabel->text(), localized(VideoMenuKey::saved));

    // With a token set again, favourite goes through: one POST to /api/v5/Favourite, a local
    // record and the add-favourite toast.
    AppData::shared().setLoginToken(QStringLiteral("session-token"));
    toasts().texts.clear();
    screen.topView->favButton->tapGesture();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(onlyRequestTo("/api/v5/Favourite").method, "POST");
    EXPECT_TRUE(store().getFavByContentId(QStringLiteral("91001")));
    EXPECT_EQ(toasts().texts, QStringList{MoreMenuModel::of(MenuItemType::addFavourite).title});
}

TEST_F(MusicVideoPlayerVCTest, TheMenuOfARowActsOnThatRowAndRefreshesTheHeader) {
    MusicVideoPlayerVC& screen = open(tenVideos(), 0);
    auto* row = qobject_cast<VideoSongCell*>(screen.collectionView->cellForItem({0, 2}));
    ASSERT_NE(row, nullptr);
    // Row 2 holds video 91003, the third in the list.
    row->onMorePreessed();
    ASSERT_EQ(sheets().shown.size(), 1);
    const auto* menu = qobject_cast<MoreMenuVC*>(sheets().displayed());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->contentData->toSongDataModel().contentID, QStringLiteral("91003"));

    // Acting on a row that is not playing stores that row's video, while the header keeps showing
    // the playing 91001.
    screen.onAddWatchLater(*menu->contentData);
    EXPECT_TRUE(store().getVideoBy(QStringLiteral("91003")));
    EXPECT_EQ(screen.topView->watchLaterButton->titleLabel->text(), localized(VideoMenuKey::watchLater))
        << "the header shows the playing video";

    signOut();
    screen.onOfflineDownload(*menu->contentData);
    screen.onRemoveDownload(*menu->contentData);
    // mid(1) skips the earlier watch-later toast; both download actions are refused while signed
    // out.
    EXPECT_EQ(toasts().texts.mid(1), (QStringList{userNotLogInMessage(), userNotLogInMessage()}));
}

TEST_F(MusicVideoPlayerVCTest, ShareHandsTheHostTheVideosCode) {
    auto host = std::make_shared<RecordingLogNotifier>();
    coordinator->delegate = host;
    MusicVideoPlayerVC& screen = open(tenVideos(), 0);
    screen.topView->shareButton->tapGesture();
    // The host receives the base64 of the content id followed by _V.
    EXPECT_EQ(host->calls, QStringList{QStringLiteral("shareContentWithRC(%1)")
                                           .arg(QString::fromLatin1(QByteArray("91001_V").toBase64()))});
}

TEST_F(MusicVideoPlayerVCTest, AFinishedVideoIsReportedToTheHistory) {
    open(tenVideos(), 0);
    // Finishing after 3.4 seconds sends exactly one UserHistory request.
    videoPlayer().finish(3.4);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(requestsTo("/api/v5/ClientActivity/UserHistory"), 1);
}

}  // namespace
}  // namespace varnoli::test
