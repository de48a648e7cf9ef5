/*
 * Tests for overlays above a window's root stack. Bottom sheets go through
 * BottomSheetPresenter::current(), toasts through ToastPresenter::current(), and DropDown lists
 * attach to an anchor view. The fixture builds a NavigationController as the window, shows it at
 * 375×812 and clears the journal, so expectations see only what the overlays cause. Overlay views
 * are located as children of the window's or screen's view. The drop-down fixtures add an anchor
 * and a button below it, then a text field and real window input, to check that presses outside
 * the list still reach the button.
 */
#include "ContainerTestScreen.h"
#include "UiTest.h"
#include "WindowInput.h"

#include "ui/BottomSheet.h"
#include "ui/BottomSheetView.h"
#include "ui/Button.h"
#include "ui/DropDown.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/Toast.h"
#include "ui/ToastView.h"

#include <QPointer>

#include <memory>

namespace varnoli::ui::overlay_test {

using test::JournalScreen;

// A window on screen whose root stack's screen journals its callbacks.
class OverlayTest : public test::UiTest {
protected:
    // The journal is cleared after layout, because showing the window journals the screen's load
    // and appearance.
    void SetUp() override {
        window->view()->setFrame(QRectF(0, 0, 375, 812));
        window->view()->show();
        window->view()->layoutIfNeeded();
        journal.clear();
    }

    QStringList take() { return std::exchange(journal, {}); }
    View* screenView() { return window->topViewController()->view(); }
    // Returns null once no sheet view is a child of the window, which is how removal is checked.
    BottomSheetView* sheetOverlay() { return window->view()->findChild<BottomSheetView*>(); }

    QStringList journal;
    // journal is declared above window, so it exists when the root screen takes a reference to it.
    std::unique_ptr<NavigationController> window =
        std::make_unique<NavigationController>(new JournalScreen(QStringLiteral("screen"), journal));
};

TEST_F(OverlayTest, ASheetRisesFromTheBottomOverADimmedScreen) {
    auto* menu = new JournalScreen(QStringLiteral("menu"), journal);
    BottomSheetAttributes attributes;
    attributes.height = 300;
    // With a height of 300 in an 812-point window, the sheet's top edge lands at 812 - 300 = 512.
    BottomSheetPresenter::current().display(menu, attributes);

    ASSERT_NE(sheetOverlay(), nullptr);
    EXPECT_EQ(BottomSheetPresenter::current().displayed(), menu);
    EXPECT_EQ(sheetOverlay()->frame(), window->view()->bounds());
    // The dim is black with alpha 128 out of 255, about half transparent.
    EXPECT_EQ(sheetOverlay()->backgroundColor(), QColor(0, 0, 0, 128));
    View* sheet = sheetOverlay()->sheet();
    EXPECT_EQ(sheet->frame(), QRectF(0, 512, 375, 300));
    EXPECT_EQ(sheet->layer().cornerRadius(), 15);
    // Only the two top corners are rounded; the bottom corners meet the window edge.
    EXPECT_EQ(sheet->layer().maskedCorners(), Layer::TopLeft | Layer::TopRight);
    // The menu's view fills the sheet in the sheet's own coordinates, starting at 0,0.
    EXPECT_EQ(menu->view()->frame(), QRectF(0, 0, 375, 300));
    // The sheet's controller hears its own appearance; the screen below hears nothing.
    EXPECT_EQ(take(), (QStringList{"menu:load", "menu:willAppear", "menu:didAppear"}));
}

TEST_F(OverlayTest, ATapOutsideDismissesAndATapOnTheSheetDoesNot) {
    auto* menu = new JournalScreen(QStringLiteral("menu"), journal);
    QPointer<ViewController> guard(menu);
    // Default attributes allow dismissal by a tap outside the sheet.
    BottomSheetPresenter::current().display(menu, BottomSheetAttributes{});
    take();

    // This point is in the sheet's coordinates, so it falls on the sheet and must not dismiss.
    test::tap(sheetOverlay()->sheet(), QPointF(100, 100));
    EXPECT_EQ(BottomSheetPresenter::current().displayed(), menu);

    // The same numbers in the overlay's coordinates are expected to fall on the dimmed area above
    // the default-height sheet.
    test::tap(sheetOverlay(), QPointF(100, 100));
    EXPECT_EQ(BottomSheetPresenter::current().displayed(), nullptr);
    EXPECT_EQ(take(), (QStringList{"menu:willDisappear", "menu:didDisappear"}));
    flushDeletes();
    EXPECT_EQ(guard, nullptr);
    // After the deferred deletion, the overlay view is gone from the window.
    EXPECT_EQ(sheetOverlay(), nullptr);
}

TEST_F(OverlayTest, ASwipeDownDismissesUnlessTheAttributesSayNo) {
    BottomSheetAttributes fixed;
    fixed.swipeToDismiss = false;
    fixed.dismissOnTapOutside = false;
    // With both swipe and outside tap turned off, neither the drag nor the tap below may dismiss.
    BottomSheetPresenter::current().display(new JournalScreen(QStringLiteral("fixed"), journal), fixed);
    // A drag 100 points straight down, from y 20 to y 120 in the sheet.
    test::drag(sheetOverlay()->sheet(), QPointF(100, 20), QPointF(100, 120));
    test::tap(sheetOverlay(), QPointF(100, 100));
    EXPECT_NE(BottomSheetPresenter::current().displayed(), nullptr);

    // Displaying another sheet replaces the fixed one, so no explicit dismiss is needed. The flush
    // removes the old overlay, so sheetOverlay() finds the new one and not one still awaiting
    // deletion.
    BottomSheetPresenter::current().display(new JournalScreen(QStringLiteral("menu"), journal),
                                            BottomSheetAttributes{});
    flushDeletes();
    test::drag(sheetOverlay()->sheet(), QPointF(100, 20), QPointF(100, 120));
    EXPECT_EQ(BottomSheetPresenter::current().displayed(), nullptr);
}

TEST_F(OverlayTest, ANewSheetReplacesTheOneOnScreen) {
    auto* first = new JournalScreen(QStringLiteral("first"), journal);
    auto* second = new JournalScreen(QStringLiteral("second"), journal);
    BottomSheetPresenter::current().display(first, BottomSheetAttributes{});
    take();
    BottomSheetPresenter::current().display(second, BottomSheetAttributes{});
    EXPECT_EQ(BottomSheetPresenter::current().displayed(), second);
    // The old sheet finishes disappearing before the new one loads.
    EXPECT_EQ(take(), (QStringList{"first:willDisappear", "first:didDisappear", "second:load",
                                   "second:willAppear", "second:didAppear"}));
    bool gone = false;
    // The dismiss completion has run by the time dismiss() returns.
    BottomSheetPresenter::current().dismiss([&gone] { gone = true; });
    EXPECT_TRUE(gone);
}

TEST_F(OverlayTest, AToastShowsAtTheBottomForThreeSecondsAndANewOneReplacesIt) {
    // No duration is given, so the default applies. The test name and the timing below expect
    // three seconds.
    ToastPresenter::current().show(*screenView(), QStringLiteral("Saved"));
    auto toasts = screenView()->findChildren<ToastView*>();
    ASSERT_EQ(toasts.size(), 1);
    QPointer<ToastView> toast = toasts.front();
    EXPECT_EQ(toast->text(), QStringLiteral("Saved"));
    // The toast's bottom sits 10 points above the screen's bottom, centred horizontally.
    EXPECT_NEAR(toast->frame().bottom(), screenView()->bounds().bottom() - 10, 1e-9);
    EXPECT_NEAR(toast->frame().center().x(), screenView()->bounds().center().x(), 1e-9);

    // 2999 ms leaves it visible and one more millisecond hides it, so the limit falls exactly at
    // 3000 ms on the test animator.
    animator().advance(std::chrono::milliseconds(2999));
    EXPECT_FALSE(toast->isHidden());
    animator().advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(toast->isHidden());
    flushDeletes();
    EXPECT_EQ(toast, nullptr);

    ToastPresenter::current().show(*screenView(), QStringLiteral("One"));
    // A second toast given with an explicit one-second duration replaces "One". After the flush
    // exactly one ToastView remains.
    ToastPresenter::current().show(*screenView(), Toast{QStringLiteral("Two"), std::chrono::seconds(1)});
    flushDeletes();
    toasts = screenView()->findChildren<ToastView*>();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.front()->text(), QStringLiteral("Two"));
}

class DropDownTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // Parented by addSubview to the screen's view, which the test never deletes itself.
        anchor = new View;
        anchor->setFrame(QRectF(20, 60, 300, 40));
        screenView()->addSubview(anchor);
        // A button further down the screen counts its taps, to prove a press outside the list
        // still reaches what is below.
        below = new Button;
        below->setFrame(QRectF(20, 400, 300, 40));
        below->onTap([this] { ++belowTaps; });
        screenView()->addSubview(below);
        list.setAnchorView(anchor);
        // The 40-point offset equals the anchor's height, so the list's top meets the anchor's
        // bottom edge.
        list.setBottomOffset(QPointF(0, 40));
        list.setDataSource({QStringLiteral("rock"), QStringLiteral("jazz"), QStringLiteral("folk")});
        list.setSelectionAction(
            [this](int index, const QString& item) { picked << QString::number(index) + item; });
    }

    View* anchor = nullptr;
    Button* below = nullptr;
    int belowTaps = 0;
    QStringList picked;
    DropDown list;
};

TEST_F(DropDownTest, OpensUnderItsAnchorAndReportsTheRowPicked) {
    list.show();
    ASSERT_TRUE(list.isShown());
    // The list's frame is in window coordinates. The expected origin is therefore the anchor's
    // window position plus the 40-point offset, with one kRowHeight per item (three here).
    const QPointF anchorInWindow = anchor->mapTo(window->view(), QPoint(0, 0));
    EXPECT_EQ(list.listView()->frame(),
              QRectF(anchorInWindow + QPointF(0, 40), QSizeF(300, 3 * DropDown::kRowHeight)));

    // Section 0, row 1 holds "jazz".
    TableViewCell* row = list.listView()->cellForRow({0, 1});
    ASSERT_NE(row, nullptr);
    // The tap goes to the viewport, at the row's centre in viewport coordinates.
    test::tap(list.listView()->viewport(), row->frame().center());
    EXPECT_EQ(picked, QStringList{QStringLiteral("1jazz")});
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_FALSE(list.isShown());

    list.setDataSource({QStringLiteral("blues")});
    // Replacing the data source clears the previous selection.
    EXPECT_FALSE(list.selectedIndex().has_value());
}

TEST_F(DropDownTest, APressOutsideHidesTheListAndStillReachesWhatIsBelow) {
    list.show();
    // The outside press both hides the list and is delivered to the button: one tap counted,
    // nothing picked.
    test::tap(below);
    EXPECT_FALSE(list.isShown());
    EXPECT_EQ(belowTaps, 1);
    EXPECT_TRUE(picked.isEmpty());
}

// Opens the list when editing begins, as a search field does, and counts the ends of editing.
struct OpensListWhileEditing : TextFieldDelegate {
    explicit OpensListWhileEditing(DropDown& opened) : list(opened) {}
    void textFieldDidBeginEditing(TextField&) override { list.show(); }
    // Counts each end of editing, so a test can prove that picking a row did not end it.
    void textFieldDidEndEditing(TextField&) override { ++endings; }

    DropDown& list;
    int endings = 0;
};

// A text field fills the anchor; input comes through the window.
class DropDownUnderAFieldTest : public DropDownTest {
protected:
    void SetUp() override {
        DropDownTest::SetUp();
        field = new TextField;
        field->setFrame(anchor->bounds());
        field->setDelegate(&editing);
        anchor->addSubview(field);
        // Makes the window active so that clicks and typing go through real window input. ASSERT
        // stops the test if that fails.
        ASSERT_TRUE(test::showActive(*window->view()));
    }

    TextField* field = nullptr;
    // list belongs to the base fixture, so it is already constructed when this member binds to it.
    OpensListWhileEditing editing{list};
};

TEST_F(DropDownUnderAFieldTest, TheClickThatStartsEditingOpensTheListAndClicksInTheFieldKeepItOpen) {
    // The first click starts editing, and the delegate opens the list from
    // textFieldDidBeginEditing.
    test::click(*field);
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(list.isShown());
    // A further click inside the field, at (8,8), must not close the open list.
    test::click(*field, QPointF(8, 8));
    EXPECT_TRUE(list.isShown());

    test::click(*below);
    EXPECT_FALSE(list.isShown());
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(DropDownUnderAFieldTest, ClickingARowPicksItWithoutEndingTheEditing) {
    test::click(*field);
    test::typeText(*field, QStringLiteral("ja"));
    TableViewCell* row = list.listView()->cellForRow({0, 1});
    ASSERT_NE(row, nullptr);
    // Picking while the field edits records "1jazz" but leaves the typed "ja" untouched and does
    // not end editing.
    test::click(*row);

    EXPECT_EQ(picked, QStringList{QStringLiteral("1jazz")});
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->text(), QStringLiteral("ja"));
    EXPECT_EQ(editing.endings, 0);
}

}  // namespace varnoli::ui::overlay_test
