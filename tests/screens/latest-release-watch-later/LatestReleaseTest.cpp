/*
 * Tests the latest-releases list against the stub's latest-track feed: opening and coming back,
 * pull to refresh with a held reply, failures shown as toasts, playing from a tapped row, the more
 * menu's height, and downloading from that menu. openFilled opens the list and waits for its six
 * rows. Each test then works on that screen through its adapter, refresh control and view model,
 * and checks the stub's recorded requests, the recorded toasts, sheets and player, and the store.
 */
#include "LatestReleaseWatchLaterTest.h"

#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RefreshControl.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

constexpr auto kLatestPath = "/api/v5/track/GetLatestTrack";
constexpr auto kDownloadUrlPath = "/api/v5/clientstreaming/getdwnpth";
constexpr auto kHistoryPath = "/api/v5/DownloadHistory/DownloadHistoryPostV2";
// The number of rows the list shows once the stub's feed has arrived.
constexpr int kLatestTracks = 6;

class LatestReleaseTest : public LatestReleaseWatchLaterTest {
protected:
    // The latest list, filled from the stub.
    LatestReleaseWatchLaterVC* openFilled() {
        LatestReleaseWatchLaterVC* screen = openLatest();
        // ADD_FAILURE and a null return take the place of ASSERT, which cannot be used in a
        // function that returns a value. Callers ASSERT on the result.
        if (screen == nullptr || !waitUntil([&] { return rows(*screen) == kLatestTracks; })) {
            ADD_FAILURE() << "the latest releases never showed";
            return nullptr;
        }
        return screen;
    }

    std::size_t fetches() const { return provider.requestsTo(kLatestPath).size(); }

    static void pull(LatestReleaseWatchLaterVC& screen) { screen.refreshControl->beginRefreshingFromUser(); }
};

TEST_F(LatestReleaseTest, OpensUnderItsTitleFetchesOnceAndShowsASongRowPerTrack) {
    LatestReleaseWatchLaterVC* screen = openFilled();
    ASSERT_NE(screen, nullptr);
    leaveAndComeBack();
    ASSERT_TRUE(waitUntilSettled());

    // Coming back to the list does not fetch again.
    EXPECT_EQ(fetches(), 1u);
    EXPECT_EQ(screen->titleLabel->text(), localized(ScreenTitleKey::latestRelease));
    auto* row = qobject_cast<SongsCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel->text(), screen->adaptar.dataSource.first().title);
    EXPECT_EQ(itemSize(*screen->collectionView, {0, 0}), QSizeF(343, 64));
}

TEST_F(LatestReleaseTest, APullFetchesAgainAndTheAnswerStopsTheIndicator) {
    LatestReleaseWatchLaterVC* screen = openFilled();
    ASSERT_NE(screen, nullptr);
    // Holding the pull's fetch keeps the indicator spinning long enough to check it.
    stub::Gate gate = provider.hold("GET", kLatestPath);

    pull(*screen);
    ASSERT_TRUE(waitUntil([&] { return fetches() == 2; }));
    EXPECT_TRUE(screen->refreshControl->isRefreshing());
    gate.release();

    ASSERT_TRUE(waitUntil([&] { return !screen->refreshControl->isRefreshing(); }));
    EXPECT_EQ(rows(*screen), kLatestTracks);
}

TEST_F(LatestReleaseTest, AFailedFetchToastsItsTextAndKeepsTheRows) {
    LatestReleaseWatchLaterVC* screen = openFilled();
    ASSERT_NE(screen, nullptr);
    // Only the next fetch fails.
    provider.script("GET", kLatestPath, stub::Reply::json(500, "{}"), 1);

    pull(*screen);
    ASSERT_TRUE(waitUntil([&] { return !screen->refreshControl->isRefreshing(); }));
    ASSERT_EQ(toasts().texts.size(), 1);
    EXPECT_FALSE(toasts().texts.first().isEmpty());
    EXPECT_EQ(rows(*screen), kLatestTracks);

    // A failure that carries no text of its own.
    for (const std::optional<QString>& error :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        // Called straight on the view model with no result and no usable text: both a missing
        // message and an empty one fall back to "result error".
        screen->vm->latestReleaseAnswered(std::nullopt, error);
        EXPECT_EQ(toasts().texts.last(), QStringLiteral("result error"));
    }
    EXPECT_EQ(rows(*screen), kLatestTracks);
}

TEST_F(LatestReleaseTest, TappingTheThirdRowPlaysTheWholeListFromIt) {
    LatestReleaseWatchLaterVC* screen = openFilled();
    ASSERT_NE(screen, nullptr);

    // Selecting row 2 hands the player the whole list of six with index 2, not just that one song.
    screen->adaptar.didSelectItem(*screen->collectionView, {0, 2});

    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().plays.first().index, 2);
    EXPECT_EQ(player().plays.first().songs.size(), kLatestTracks);
    EXPECT_EQ(player().plays.first().songs.at(2).contentID, screen->adaptar.dataSource.at(2).contentID);
}

TEST_F(LatestReleaseTest, ASongsMoreMenuIsAsHighAsItsFiveRows) {
    LatestReleaseWatchLaterVC* screen = openFilled();
    ASSERT_NE(screen, nullptr);
    auto* row = qobject_cast<SongsCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(row, nullptr);

    row->onMoreMenuPressed();

    ASSERT_EQ(sheets().shown.size(), 1);
    // Five rows of 52 plus a fixed 339: 5 * 52 + 339 = 599.
    EXPECT_EQ(sheets().shown.first().height, 5 * 52 + 339);
    const auto* menu = dynamic_cast<MoreMenuVC*>(sheets().displayed());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuFrom, MenuFromType::Songs);
    EXPECT_EQ(menu->contentData->toSongDataModel().contentID, screen->adaptar.dataSource.first().contentID);
}

TEST_F(LatestReleaseTest, DownloadingFromTheMoreMenuNeedsASessionThenStoresTheSongOnceAndMarksItsRow) {
    LatestReleaseWatchLaterVC* screen = openFilled();
    ASSERT_NE(screen, nullptr);
    const SongDataModel first = screen->adaptar.dataSource.first();
    // The menu is opened once, and the second choose still finds it on show after the refused
    // first try.
    screen->onMoreMenu(first);

    choose(MenuItemType::offlineDownload);
    ASSERT_TRUE(waitUntilSettled());
    // Without a session the download is refused with the not-logged-in toast, and no download URL
    // is asked for.
    EXPECT_EQ(toasts().texts, QStringList{userNotLogInMessage()});
    EXPECT_TRUE(provider.requestsTo(kDownloadUrlPath).empty());

    AppData::shared().setLoginToken(QStringLiteral("session-7"));
    choose(MenuItemType::offlineDownload);
    EXPECT_EQ(toasts().texts.last(), localized(ToastMessageKey::downloadStart));
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kHistoryPath).empty(); }));
    ASSERT_TRUE(waitUntilSettled());

    // The download is recorded in the history exactly once, the song is stored, and its row shows
    // the download mark.
    EXPECT_EQ(provider.requestsTo(kHistoryPath).size(), 1u);
    EXPECT_TRUE(DatabaseHandler{viewContext()}.getSongBy(first.contentID).has_value());
    auto* row = qobject_cast<SongsCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->downloadMarkIV->isHidden());
}

}  // namespace
}  // namespace varnoli::test
