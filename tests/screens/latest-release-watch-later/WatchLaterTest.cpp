/*
 * Tests the watch-later list, which reads saved videos from the local store rather than the
 * network. savedVideo builds a numbered video, and saveForLater writes it to the store through the
 * view context, before or while the screen is open. The tests then check the rows against the
 * store on each appearance and on a pull, removal through the more menu, opening the player at a
 * tapped row, and a more button whose row is gone.
 */
#include "../../coordinator/SampleItems.h"
#include "LatestReleaseWatchLaterTest.h"

#include "common/CommonFooter.h"
#include "common/TextKeys.h"
#include "common/VideoSongCell.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "ui/Label.h"
#include "ui/RefreshControl.h"

namespace varnoli::test {
namespace {

// Number 1 gives id "91001", title "Saved clip 1" and play URL "video/91001.mp4". The other fields
// are fixed.
VideoDataModel savedVideo(int number) {
    VideoDataModel item =
        video(QStringLiteral("9100%1").arg(number), QStringLiteral("Saved clip %1").arg(number));
    item.contentType = QStringLiteral("V");
    item.artist = QStringLiteral("Nila Rahman");
    item.duration = QStringLiteral("236");
    item.playURL = QStringLiteral("video/9100%1.mp4").arg(number);
    return item;
}

void saveForLater(int number) {
    DatabaseHandler{viewContext()}.saveWatchLater(savedVideo(number));
}

using WatchLaterTest = LatestReleaseWatchLaterTest;

TEST_F(WatchLaterTest, AnEmptyStoreShowsOnlyTheFooterUnderTheTitle) {
    LatestReleaseWatchLaterVC* screen = openWatchLater();
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(screen->titleLabel->text(), localized(ScreenTitleKey::watchLater));
    EXPECT_EQ(rows(*screen), 0);
    EXPECT_EQ(screen->collectionView->findChildren<CommonFooter*>().size(), 1);
    // The watch-later list never asks for the latest tracks.
    EXPECT_TRUE(provider.requestsTo("/api/v5/track/GetLatestTrack").empty());
}

TEST_F(WatchLaterTest, TheStoreIsReadAgainOnEveryAppearanceAndOnAPull) {
    saveForLater(1);
    LatestReleaseWatchLaterVC* screen = openWatchLater();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(rows(*screen), 1);
    // Video rows are 72 high, against 64 for song rows.
    EXPECT_EQ(itemSize(*screen->collectionView, {0, 0}), QSizeF(343, 72));
    auto* row = qobject_cast<VideoSongCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel->text(), QStringLiteral("Saved clip 1"));

    saveForLater(2);
    leaveAndComeBack();
    EXPECT_EQ(rows(*screen), 2);

    saveForLater(3);
    screen->refreshControl->beginRefreshingFromUser();
    EXPECT_EQ(rows(*screen), 3);
    // The pull reads the store and ends before the call returns.
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
}

TEST_F(WatchLaterTest, RemovingAVideoThroughItsMoreMenuDropsItsRowAtOnce) {
    saveForLater(1);
    saveForLater(2);
    LatestReleaseWatchLaterVC* screen = openWatchLater();
    ASSERT_NE(screen, nullptr);
    // Copied before the removal, since the data source changes under it.
    const SongDataModel first = screen->adaptar.dataSource.first();

    screen->onMoreMenu(first);
    const auto* menu = dynamic_cast<MoreMenuVC*>(sheets().displayed());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuFrom, MenuFromType::Video);
    choose(MenuItemType::removeWatchLater);

    // The row goes without a reopen or a pull.
    ASSERT_EQ(rows(*screen), 1);
    EXPECT_NE(screen->adaptar.dataSource.first().contentID, first.contentID);
    EXPECT_EQ(toasts().texts, QStringList{localized(ToastMessageKey::videoRemoveFromWatchLater)});
}

TEST_F(WatchLaterTest, TappingARowOpensTheVideoPlayerOnTheWholeListAtThatVideo) {
    for (int number = 1; number <= 3; ++number) {
        saveForLater(number);
    }
    LatestReleaseWatchLaterVC* screen = openWatchLater();
    ASSERT_NE(screen, nullptr);

    screen->adaptar.didSelectItem(*screen->collectionView, {0, 1});

    const auto* player = valuesOf<MusicVideoPlayerVCValues>(top());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->index, 1);
    ASSERT_EQ(player->videos.size(), 3);
    // The player gets all three videos with index 1, and the entry at 1 keeps its id and its play
    // URL.
    EXPECT_EQ(player->videos.at(1).contentID, screen->adaptar.dataSource.at(1).contentID);
    EXPECT_EQ(player->videos.at(1).playURL, screen->adaptar.dataSource.at(1).playURL);
}

TEST_F(WatchLaterTest, AMoreButtonWhoseRowTheListNoLongerHasOpensNothing) {
    saveForLater(1);
    saveForLater(2);
    LatestReleaseWatchLaterVC* screen = openWatchLater();
    ASSERT_NE(screen, nullptr);
    auto* lastRow = qobject_cast<VideoSongCell*>(screen->collectionView->cellForItem({0, 1}));
    ASSERT_NE(lastRow, nullptr);
    // The closure is copied while row 1 still exists. Then that row's video is removed, so the
    // press refers to a row the list no longer has.
    const std::function<void()> pressLastRow = lastRow->onMorePreessed;

    screen->vm->removeWatchLater(screen->adaptar.dataSource.last().contentID);
    pressLastRow();

    EXPECT_TRUE(sheets().shown.isEmpty());
}

}  // namespace
}  // namespace varnoli::test
