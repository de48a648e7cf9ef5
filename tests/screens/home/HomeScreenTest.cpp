// The home screen as the host's home entry opens it, against the stub's feed.
#include "platform/HostSettings.h"
#include "screens/home/HomeAdapter.h"
#include "screens/home/HomeVC.h"
#include "screens/search/SearchVC.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/RefreshControl.h"

#include "../../coordinator/CoordinatorTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <gmock/gmock.h>

namespace varnoli::test {
namespace {

using ::testing::ElementsAre;

// Feed requests are recorded under this path, and pagesAsked reads only these.
const std::string kHomePath = "/api/v5/ClientHomeContent/GetHomeContentV2";

class HomeScreenTest : public CoordinatorTest {
protected:
    // Uses EXPECT rather than ASSERT because a fatal assertion can only return from a void
    // function. A null result is returned instead, and each test ASSERTs on it. The settle wait
    // lets the first page reach the screen.
    HomeVC* openHome() {
        coordinator->gotoHome();
        auto* home = qobject_cast<HomeVC*>(top());
        EXPECT_NE(home, nullptr);
        EXPECT_TRUE(waitUntilSettled());
        return home;
    }

    std::vector<std::string> pagesAsked() const {
        std::vector<std::string> numbers;
        for (const stub::RecordedRequest& request : provider.requestsTo(kHomePath)) {
            // Adding 11 skips the text "pageNumber=" itself. The number then runs to the next '&',
            // or to the end when none follows, so "...?pageNumber=3&size=10" gives "3".
            const std::size_t at = request.target.find("pageNumber=") + 11;
            numbers.push_back(request.target.substr(at, request.target.find('&', at) - at));
        }
        return numbers;
    }

    // Scrolls to the end of the feed and lets whatever that asked for arrive.
    static void scrollToEnd(HomeVC& home) {
        ui::CollectionView& feed = *home.collectionView;
        // Laying out first makes contentSize cover the rows already loaded. The offset then moves
        // to that height, past the last row, keeping the horizontal position, and the next layout
        // shows the rows at that offset.
        feed.layoutIfNeeded();
        feed.setContentOffset(QPointF(feed.contentOffset().x(), feed.contentSize().height()));
        feed.layoutIfNeeded();
        EXPECT_TRUE(waitUntilSettled());
        // Takes in the rows that arrived during the wait, so the next call measures the longer
        // feed.
        feed.layoutIfNeeded();
    }
};

TEST_F(HomeScreenTest, TheHomeEntryShowsTheFeedWithTheLibraryRowThirdForPremiumHosts) {
    platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), true);
    HomeVC* home = openHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->hidesBottomBarWhenPushed());
    EXPECT_EQ(home->titleLabel->text(), "Home");
    // Ten is the stub's nine first-page sections plus the premium library row at index 2.
    ASSERT_EQ(home->adapter->dataSource.size(), 10);
    EXPECT_EQ(home->adapter->dataSource[2].design, Design::download);
    EXPECT_EQ(home->collectionView->numberOfItems(0), 10);
}

TEST_F(HomeScreenTest, PagingAsksForPagesTwoAndThreeThenNothingHoweverLongTheEndStaysInView) {
    HomeVC* home = openHome();
    ASSERT_NE(home, nullptr);
    // Five scrolls are made against only two more pages, so the last three show that nothing is
    // asked once page three has come back empty.
    for (int scrolls = 0; scrolls < 5; ++scrolls) {
        scrollToEnd(*home);
    }
    EXPECT_THAT(pagesAsked(), ElementsAre("1", "2", "3"));
    // Eleven rows are page one's nine plus what page two added.
    EXPECT_EQ(home->adapter->dataSource.size(), 11);
}

TEST_F(HomeScreenTest, PullingToRefreshClearsTheFeedAndLoadsItFromPageOne) {
    HomeVC* home = openHome();
    ASSERT_NE(home, nullptr);
    scrollToEnd(*home);
    // Cleared so that the refresh's own request comes first in pagesAsked.
    provider.clearRequests();

    stub::Gate first = provider.hold("GET", kHomePath);
    home->refreshControl->beginRefreshingFromUser();
    // The feed empties as soon as the pull starts, while the held page-one reply is still pending.
    EXPECT_EQ(home->collectionView->numberOfItems(0), 0);
    ASSERT_TRUE(waitUntil([&] { return first.held() == 1; }));
    first.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_FALSE(home->refreshControl->isRefreshing());
    EXPECT_EQ(home->adapter->dataSource.size(), 9);
    EXPECT_EQ(pagesAsked().front(), "1");

    home->onRefresh();  // not refreshing: a stray call does nothing
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_EQ(home->adapter->dataSource.size(), 9);
}

TEST_F(HomeScreenTest, SearchOpensSearchAndBackPopsTheScreen) {
    HomeVC* home = openHome();
    ASSERT_NE(home, nullptr);
    home->searchButton->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_NE(qobject_cast<SearchVC*>(top()), nullptr);
    navigation->popViewController(false);
    flushDeletes();

    home->backButton->sendActions(ui::Control::Event::TouchUpInside);
    flushDeletes();
    // Back pops the home screen, leaving the host's screen on top.
    EXPECT_EQ(top(), hostScreen);
}

}  // namespace
}  // namespace varnoli::test
