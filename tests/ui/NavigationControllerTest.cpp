/*
 * Tests for NavigationController. Each screen is a JournalScreen that appends "name:event" strings
 * to the shared journal. Each test calls show() to lay the stack out in a phone-sized frame, then
 * drains the journal with take() to compare the exact order of callbacks. Screens are created with
 * raw new and handed to the controller. Screens that are popped or dismissed are expected to be
 * deleted only after flushDeletes(), so QPointer guards become null at that point and not before.
 */
#include "ContainerTestScreen.h"
#include "UiTest.h"

#include "ui/Button.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/PopupPresentation.h"

#include <QPointer>

#include <memory>

namespace varnoli::ui::navigation_test {

using Screen = test::JournalScreen;

class NavigationControllerTest : public test::UiTest {
protected:
    // Returns a raw pointer that the test never deletes itself. Once it is pushed or presented,
    // the controller's pop and dismiss are what remove it.
    Screen* screen(const char* name) { return new Screen(QString::fromLatin1(name), journal); }

    // A host's window: the stack's view shown at phone size.
    void show() {
        // A 375×812 frame, then layoutIfNeeded, forces the lazy view load and the appearance
        // callbacks to happen now, so the next take() sees them.
        navigation->view()->setFrame(QRectF(0, 0, 375, 812));
        navigation->view()->show();
        navigation->view()->layoutIfNeeded();
    }

    // Hands back everything journalled so far and leaves the journal empty, so each expectation
    // covers only what happened since the previous take().
    QStringList take() { return std::exchange(journal, {}); }

    QStringList journal;
    // Members are initialised in declaration order, so journal already exists when the root screen
    // is given a reference to it. Moving this line above journal would bind the screen to an
    // unconstructed list.
    std::unique_ptr<NavigationController> navigation = std::make_unique<NavigationController>(screen("root"));
};

TEST_F(NavigationControllerTest, TheRootAppearsWhenTheHostShowsTheStack) {
    // Building the controller alone journals nothing; the root's view is not loaded yet.
    EXPECT_TRUE(journal.isEmpty()) << "views load when first needed";
    show();
    EXPECT_EQ(take(), (QStringList{"root:load", "root:willAppear", "root:didAppear"}));
    // Once shown, the stack is expected to be the key root that presentations hang from.
    EXPECT_EQ(ViewController::keyRoot(), navigation.get());
}

TEST_F(NavigationControllerTest, PushAndPopTradeAppearanceCallbacksAndPopDeletesTheScreen) {
    show();
    take();
    Screen* second = screen("second");
    navigation->pushViewController(second, true);
    // The incoming screen loads first. Both will-callbacks then come before either did-callback,
    // the outgoing screen's first in each pair.
    EXPECT_EQ(take(), (QStringList{"second:load", "root:willDisappear", "second:willAppear",
                                   "root:didDisappear", "second:didAppear"}));
    EXPECT_EQ(navigation->topViewController(), second);
    EXPECT_EQ(second->navigationController(), navigation.get());

    // A QPointer is used so the popped screen can be seen to vanish once the deferred deletion
    // runs.
    QPointer<ViewController> popped = navigation->popViewController(true);
    EXPECT_EQ(popped, second);
    EXPECT_EQ(take(), (QStringList{"second:willDisappear", "root:willAppear", "second:didDisappear",
                                   "root:didAppear"}));
    // Until this flush, popped is still non-null, because deletion is deferred rather than
    // immediate.
    flushDeletes();
    EXPECT_EQ(popped, nullptr);
    // The root stays.
    EXPECT_EQ(navigation->popViewController(true), nullptr);
}

TEST_F(NavigationControllerTest, PoppingToTheRootSkipsTheScreensBetween) {
    show();
    navigation->pushViewController(screen("a"), false);
    navigation->pushViewController(screen("b"), false);
    take();
    // Both a and b come back, but only b and root are journalled. a never appeared, so it gets no
    // disappear callbacks.
    const auto popped = navigation->popToRootViewController(false);
    EXPECT_EQ(popped.size(), 2);
    EXPECT_EQ(take(),
              (QStringList{"b:willDisappear", "root:willAppear", "b:didDisappear", "root:didAppear"}));
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigationControllerTest, AStackNotOnScreenCallsNothingUntilItAppears) {
    // Before show(), pushing loads nothing. On show only the top screen loads, and root is never
    // loaded or told anything.
    navigation->pushViewController(screen("second"), false);
    EXPECT_TRUE(take().isEmpty());
    show();
    EXPECT_EQ(take(), (QStringList{"second:load", "second:willAppear", "second:didAppear"}));
}

TEST_F(NavigationControllerTest, AStackWhoseWindowIsDestroyedLetsGoOfItAndHearsNothingFromIt) {
    show();
    take();
    // The widget's own teardown hides the window; by then it is no View, and
    // no screen may be told to disappear from it.
    delete navigation->view();
    EXPECT_TRUE(take().isEmpty());
    // After its view is destroyed, the controller reports no loaded view, so it no longer points
    // at the dead widget.
    EXPECT_FALSE(navigation->isViewLoaded());
    EXPECT_EQ(ViewController::keyRoot(), nullptr) << "a window gone is no place for sheets";
}

TEST_F(NavigationControllerTest, AHiddenBarGivesItsHeightToTheScreens) {
    show();
    ViewController* root = navigation->topViewController();
    // The bar takes NavigationBar::kHeight off the top screen's height while the frame still
    // starts at y 0. For example, 812 - kHeight tall.
    EXPECT_EQ(root->view()->frame(), QRectF(0, 0, 375, 812 - NavigationBar::kHeight));
    navigation->setNavigationBarHidden(true);
    // The frames are only checked after an explicit layout pass following the change.
    navigation->view()->layoutIfNeeded();
    EXPECT_EQ(root->view()->frame(), QRectF(0, 0, 375, 812));
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
}

TEST_F(NavigationControllerTest, TheBarsBackButtonPops) {
    show();
    navigation->pushViewController(screen("second"), false);
    // The layout gives the back button a frame, so the tap lands on it.
    navigation->view()->layoutIfNeeded();
    test::tap(navigation->navigationBar()->backButton());
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigationControllerTest, FullScreenPresentationHidesTheScreenBelowAndDismissalBringsItBack) {
    show();
    take();
    Screen* modal = screen("modal");
    // FullScreen is what makes the screen below disappear. The default style, tested below, leaves
    // it alone.
    modal->setModalPresentationStyle(ViewController::PresentationStyle::FullScreen);
    ViewController* root = navigation->topViewController();
    bool presented = false;
    root->present(modal, true, [&presented] { presented = true; });
    // The completion has already run when present() returns.
    EXPECT_TRUE(presented);
    // Unlike a push, root's didDisappear comes last, after the modal has fully appeared.
    EXPECT_EQ(take(), (QStringList{"modal:load", "root:willDisappear", "modal:willAppear", "modal:didAppear",
                                   "root:didDisappear"}));
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), root);
    // The modal covers the stack's whole bounds, including the bar's strip.
    EXPECT_EQ(modal->view()->frame(), navigation->view()->bounds());

    QPointer<ViewController> guard(modal);
    bool dismissed = false;
    modal->dismiss(true, [&dismissed] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(take(), (QStringList{"modal:willDisappear", "root:willAppear", "modal:didDisappear",
                                   "root:didAppear"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    flushDeletes();
    EXPECT_EQ(guard, nullptr);
}

TEST_F(NavigationControllerTest, ByDefaultAPresentationLeavesTheScreenBelowAlone) {
    show();
    take();
    Screen* sheet = screen("sheet");
    navigation->topViewController()->present(sheet, false);
    sheet->dismiss(false);
    EXPECT_EQ(take(), (QStringList{"sheet:load", "sheet:willAppear", "sheet:didAppear", "sheet:willDisappear",
                                   "sheet:didDisappear"}));
}

TEST_F(NavigationControllerTest, DismissingAScreenTakesWhatItPresentedWithIt) {
    show();
    Screen* first = screen("first");
    Screen* second = screen("second");
    navigation->topViewController()->present(first, false);
    first->present(second, false);
    QPointer<ViewController> guard(second);
    // Dismiss is called on root, the presenter, and it removes both first and second, the screen
    // that first presented.
    navigation->topViewController()->dismiss(false);
    EXPECT_EQ(navigation->topViewController()->presentedViewController(), nullptr);
    flushDeletes();
    EXPECT_EQ(guard, nullptr);
}

}  // namespace varnoli::ui::navigation_test
