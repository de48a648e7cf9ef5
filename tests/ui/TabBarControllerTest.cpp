/*
 * Tests of TabBarController. SetUp gives it two tabs: a NavigationController around a "home"
 * JournalScreen, and a bare "library" JournalScreen. It then lays the controller's view out at 375
 * × 812 and clears the journal. Each test reads the appearance events its own calls caused through
 * take(), which also empties the journal. The tests cover switching by index (including an index
 * past the end), tapping a tab bar button, and hiding the bar while a screen pushed with
 * hidesBottomBarWhenPushed is on the home stack.
 */
#include "ContainerTestScreen.h"
#include "UiTest.h"

#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"

#include <memory>

namespace varnoli::ui::tab_bar_test {

using test::JournalScreen;

class TabBarControllerTest : public test::UiTest {
protected:
    void SetUp() override {
        home = new NavigationController(new JournalScreen(QStringLiteral("home"), journal));
        home->setTabBarItem({QStringLiteral("Home"), {}, {}});
        library = new JournalScreen(QStringLiteral("library"), journal);
        tabs->setViewControllers({home, library});
        tabs->view()->setFrame(QRectF(0, 0, 375, 812));
        tabs->view()->show();
        tabs->view()->layoutIfNeeded();
        // Showing and laying out the view above logs events for the home screen, so the journal is
        // emptied here and a test starts with only the events it causes.
        journal.clear();
    }

    // std::exchange hands back what was recorded and leaves the journal empty, so two calls in a
    // row each see only the events since the previous call.
    QStringList take() { return std::exchange(journal, {}); }

    QStringList journal;
    std::unique_ptr<TabBarController> tabs = std::make_unique<TabBarController>();
    NavigationController* home = nullptr;
    JournalScreen* library = nullptr;
};

TEST_F(TabBarControllerTest, SwitchingTabsMovesAppearanceBetweenThem) {
    tabs->setSelectedIndex(1);
    // The outgoing tab gets willDisappear before the incoming one loads. The library loads only
    // now, because SetUp never showed it.
    EXPECT_EQ(take(), (QStringList{"home:willDisappear", "library:load", "library:willAppear",
                                   "home:didDisappear", "library:didAppear"}));
    EXPECT_EQ(tabs->selectedViewController(), library);
    EXPECT_EQ(library->tabBarController(), tabs.get());

    // There are only two tabs, so 7 is ignored: the selection stays at 1 and no appearance event
    // is logged.
    tabs->setSelectedIndex(7);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(TabBarControllerTest, TappingATabSelectsIt) {
    ASSERT_EQ(tabs->tabBar()->buttons().size(), 2);
    test::tap(tabs->tabBar()->buttons()[1]);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(TabBarControllerTest, AScreenPushedWithTheFlagHidesTheTabBarWhileItIsOnTheStack) {
    ViewController* root = home->topViewController();
    // The home root loses the tab bar's height and another 44 points from the 812-point screen.
    EXPECT_EQ(root->view()->frame().height(), 812 - TabBar::kHeight - 44);

    auto* details = new JournalScreen(QStringLiteral("details"), journal);
    details->setHidesBottomBarWhenPushed(true);
    home->pushViewController(details, false);
    tabs->view()->layoutIfNeeded();
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    // With the bar hidden, the pushed screen gets back the TabBar::kHeight points, leaving only
    // the 44 taken off.
    EXPECT_EQ(details->view()->frame().height(), 812 - 44);

    home->popViewController(false);
    tabs->view()->layoutIfNeeded();
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

}  // namespace varnoli::ui::tab_bar_test
