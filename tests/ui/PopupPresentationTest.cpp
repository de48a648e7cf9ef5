/*
 * Tests for PopupPresentation, a bar that opens into full content. The host is a TabBarController
 * whose single tab is a NavigationController over a "list" screen. The content is the "player"
 * JournalScreen, whose popupItem supplies the bar's title, subtitle, progress and buttons. The
 * tests expect Closed after present, Open after open, Closed again after close and Hidden after
 * dismiss. Only the content's own view, and only when it opens or goes, is expected to journal
 * appearance callbacks. The final test also hosts the player in a plain navigation stack to show
 * that the content outlives its container.
 */
#include "ContainerTestScreen.h"
#include "UiTest.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/PopupBar.h"
#include "ui/PopupItem.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"

#include <memory>

namespace varnoli::ui::popup_test {

using test::JournalScreen;

class PopupPresentationTest : public test::UiTest {
protected:
    void SetUp() override {
        tabs->setViewControllers(
            {new NavigationController(new JournalScreen(QStringLiteral("list"), journal))});
        tabs->view()->setFrame(QRectF(0, 0, 375, 812));
        tabs->view()->show();
        tabs->view()->layoutIfNeeded();
        // Cleared after layout, so the tests see only callbacks caused by the popup.
        journal.clear();
    }

    QStringList take() { return std::exchange(journal, {}); }
    PopupPresentation& popup() { return tabs->popup(); }
    PopupBar* bar() { return popup().bar(); }
    ViewController* list() {
        // The selected tab is the NavigationController built in SetUp; this returns its top
        // screen.
        return qobject_cast<NavigationController*>(tabs->selectedViewController())->topViewController();
    }

    QStringList journal;
    std::unique_ptr<TabBarController> tabs = std::make_unique<TabBarController>();
    // player is a fixture member rather than heap-allocated, so presenting it must not make a
    // container delete it.
    JournalScreen player{QStringLiteral("player"), journal};
};

TEST_F(PopupPresentationTest, PresentedClosedTheBarSitsAboveTheTabBarAndShowsTheItem) {
    player.popupItem()->setTitle(QStringLiteral("Song"));
    player.popupItem()->setSubtitle(QStringLiteral("Artist"));
    player.popupItem()->setProgress(0.25);
    popup().present(&player, true);
    tabs->view()->layoutIfNeeded();

    EXPECT_EQ(popup().state(), PopupPresentation::State::Closed);
    EXPECT_EQ(popup().content(), &player);
    EXPECT_EQ(player.popupPresentationContainer(), tabs.get());
    EXPECT_FALSE(bar()->isHidden());
    // The closed bar sits directly above the tab bar: y = 812 - TabBar::kHeight -
    // PopupBar::kHeight.
    EXPECT_EQ(bar()->frame(), QRectF(0, 812 - TabBar::kHeight - PopupBar::kHeight, 375, PopupBar::kHeight));
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("Song"));
    EXPECT_EQ(bar()->subtitleLabel()->text(), QStringLiteral("Artist"));
    // The screens give up the bar's height; nobody hears an appearance callback.
    EXPECT_EQ(tabs->selectedViewController()->view()->frame().height(),
              812 - TabBar::kHeight - PopupBar::kHeight);
    // Nothing is journalled, so presenting the bar closed does not even load the player's view.
    EXPECT_TRUE(take().isEmpty());

    player.popupItem()->setTitle(QStringLiteral("Next song"));
    // A change to the item reaches the bar's label without another layout pass.
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("Next song"));
}

TEST_F(PopupPresentationTest, OpeningCoversTheContainerAndOnlyTheContentHearsIt) {
    popup().present(&player, false);
    popup().open(true);
    EXPECT_EQ(popup().state(), PopupPresentation::State::Open);
    // Opened, the player covers the whole tab controller, tab bar included.
    EXPECT_EQ(player.view()->frame(), tabs->view()->bounds());
    EXPECT_EQ(take(), (QStringList{"player:load", "player:willAppear", "player:didAppear"}));

    popup().close(true);
    EXPECT_EQ(popup().state(), PopupPresentation::State::Closed);
    // Closing hides the player's view but keeps it loaded.
    EXPECT_TRUE(player.view()->isHidden());
    EXPECT_EQ(take(), (QStringList{"player:willDisappear", "player:didDisappear"}));
}

TEST_F(PopupPresentationTest, DismissingTakesTheBarAwayAndGivesTheRoomBack) {
    popup().present(&player, false);
    popup().open(false);
    take();
    popup().dismiss(true);
    tabs->view()->layoutIfNeeded();
    EXPECT_EQ(popup().state(), PopupPresentation::State::Hidden);
    EXPECT_EQ(popup().content(), nullptr);
    EXPECT_TRUE(bar()->isHidden());
    // Dismissing from the open state tells the player it disappears.
    EXPECT_EQ(take(), (QStringList{"player:willDisappear", "player:didDisappear"}));
    // The screens get the bar's height back: 812 - TabBar::kHeight.
    EXPECT_EQ(tabs->selectedViewController()->view()->frame().height(), 812 - TabBar::kHeight);
}

// One row per bar configuration, giving whether a tap and whether a drag are expected to open the
// popup.
struct OpenGestureCase {
    const char* name;
    PopupBar::InteractionStyle style;
    bool gestureEnabled;
    bool tapOpens;
    bool dragOpens;

    friend void PrintTo(const OpenGestureCase& c, std::ostream* os) { *os << c.name; }
};

class OpenGestureTest : public PopupPresentationTest,
                        public ::testing::WithParamInterface<OpenGestureCase> {};

TEST_P(OpenGestureTest, TapsAndDragsOpenOnlyWhenTheBarAllows) {
    bar()->setInteractionStyle(GetParam().style);
    bar()->setOpenGestureEnabled(GetParam().gestureEnabled);
    popup().present(&player, false);
    tabs->view()->layoutIfNeeded();

    // The tap lands at (150,30) in the bar's coordinates.
    test::tap(bar(), QPointF(150, 30));
    EXPECT_EQ(popup().state() == PopupPresentation::State::Open, GetParam().tapOpens);
    // Closing first means the drag starts from Closed, whatever the tap did.
    popup().close(false);
    // An upward drag of 50 points within the bar.
    test::drag(bar(), QPointF(150, 50), QPointF(150, 0));
    EXPECT_EQ(popup().state() == PopupPresentation::State::Open, GetParam().dragOpens);
}

// A Drag style with the gesture on opens by both tap and drag; None with the gesture off opens by
// neither.
INSTANTIATE_TEST_SUITE_P(
    Styles, OpenGestureTest,
    ::testing::Values(OpenGestureCase{"Normal", PopupBar::InteractionStyle::Drag, true, true, true},
                      OpenGestureCase{"Radio", PopupBar::InteractionStyle::None, false, false, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PopupPresentationTest, BarButtonsRunTheirItemsWhenEnabled) {
    int plays = 0;
    auto* play = new BarButtonItem(
        {}, [&plays] { ++plays; }, &player);
    auto* next = new BarButtonItem(
        {}, [] {}, &player);
    player.popupItem()->setBarButtonItems({play, next});
    popup().present(&player, false);
    tabs->view()->layoutIfNeeded();

    ASSERT_EQ(bar()->buttons().size(), 2);
    // Buttons are laid out left to right in item order.
    EXPECT_GT(bar()->buttons()[1]->frame().left(), bar()->buttons()[0]->frame().left());
    test::tap(bar()->buttons()[0]);
    EXPECT_EQ(plays, 1);
    // Disabling the item stops its button from running the action, and tapping a button never
    // opens the popup.
    play->setEnabled(false);
    test::tap(bar()->buttons()[0]);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(popup().state(), PopupPresentation::State::Closed);
}

TEST_F(PopupPresentationTest, PresentingOtherContentReplacesTheFirst) {
    JournalScreen other{QStringLiteral("other"), journal};
    other.popupItem()->setTitle(QStringLiteral("Other"));
    popup().present(&player, false);
    // A second present replaces the first content, and the first loses its container.
    popup().present(&other, false);
    EXPECT_EQ(popup().content(), &other);
    EXPECT_EQ(player.popupPresentationContainer(), nullptr);
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("Other"));
}

TEST_F(PopupPresentationTest, ANavigationStackCarriesItsOwnBarAndTheContentOutlivesIt) {
    {
        // Destroyed at the closing brace while the player is open in it.
        NavigationController stack(new JournalScreen(QStringLiteral("root"), journal));
        stack.view()->setFrame(QRectF(0, 0, 375, 812));
        stack.popup().present(&player, false);
        stack.view()->layoutIfNeeded();
        // With no tab bar, the bar sits on the stack's bottom edge.
        EXPECT_EQ(stack.popup().bar()->frame(), QRectF(0, 812 - PopupBar::kHeight, 375, PopupBar::kHeight));
        EXPECT_EQ(stack.topViewController()->view()->frame().height(), 812 - 44 - PopupBar::kHeight);
        stack.popup().open(false);
    }
    // The player lives on with its view, ready for the next container.
    EXPECT_TRUE(player.isViewLoaded());
    EXPECT_EQ(player.popupPresentationContainer(), nullptr);
    popup().present(&player, false);
    popup().open(false);
    // Loaded exactly once: the view built in the first container is reused by the second.
    EXPECT_EQ(journal.count(QStringLiteral("player:load")), 1);
}

}  // namespace varnoli::ui::popup_test
