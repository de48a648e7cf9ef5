/*
 * Hit-testing tests on a 300 × 300 root. addButton centres buttons on (150, 150) and counts their
 * taps in a hash, and tapAt delivers each tap to the widget Qt finds at the point. A table of
 * cases checks that a button takes touches within 50 points square about its centre, but not when
 * hidden, without interaction or nearly transparent. Further tests check which view wins where
 * that margin overlaps views behind or in front, that the margin stops at the superview's edge,
 * and that a tap gesture on a card takes taps on the card and its label but not on its button.
 */
#include "UiTest.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TapGesture.h"

#include <functional>

namespace varnoli::ui::touch_test {

// A finger at `point` of `root`: the press and release go where Qt sends them,
// to the topmost widget there.
void tapAt(View& root, QPointF point) {
    // childAt takes a whole-pixel point and finds the deepest visible child there. When nothing is
    // there, the root takes the tap itself.
    QWidget* hit = root.childAt(point.toPoint());
    QWidget* target = hit != nullptr ? hit : &root;
    // The point is in the root's coordinates. mapFrom turns it into the target's own coordinates,
    // which works because the target is the root or one of its descendants.
    test::tap(target, target->mapFrom(&root, point));
}

class TouchTest : public test::UiTest {
protected:
    TouchTest() { root.setFrame(QRectF(0, 0, 300, 300)); }

    // A button of `size` centred on (150, 150), counting its taps.
    Button* addButton(QSizeF size, View* parent = nullptr) {
        auto* button = new Button;
        // The top-left is half the size back from the centre. For example, a 20 × 20 button starts
        // at (140, 140).
        button->setFrame(QRectF(QPointF(150 - size.width() / 2, 150 - size.height() / 2), size));
        // The hash is keyed by button, and taps.value gives 0 for a button that was never tapped.
        button->onTap([this, button] { ++taps[button]; });
        (parent != nullptr ? parent : &root)->addSubview(button);
        return button;
    }

    View root;
    QHash<const Button*, int> taps;
};

struct Margin {
    const char* name;
    QSizeF size;
    QPointF offset;  // from the button's centre
    // This may be empty, in which case the test changes nothing on the button before tapping.
    std::function<void(Button&)> prepare;
    // Whether the tap at the offset should count exactly once (true) or not at all (false).
    bool taken;

    // Lets gtest print a case by its name in failure messages.
    friend void PrintTo(const Margin& c, std::ostream* os) { *os << c.name; }
};

class MinimumHitAreaTest : public TouchTest, public ::testing::WithParamInterface<Margin> {};

TEST_P(MinimumHitAreaTest, AButtonTakesTouchesWithinFiftyPointsSquareAboutItsCentre) {
    const Margin& margin = GetParam();
    Button* button = addButton(margin.size);
    if (margin.prepare) {
        margin.prepare(*button);
    }
    tapAt(root, QPointF(150, 150) + margin.offset);
    EXPECT_EQ(taps.value(button), margin.taken ? 1 : 0);
}

// Cases, traced. A 20 × 20 button grows to ±25 about its centre, so offsets of 24 hit and 26
// misses. A 40 × 60 button grows only its width to 50, so 24 across hits, but 31 down lies past
// its own half-height of 30 and misses. A 100 × 100 button neither grows nor shrinks: 45 hits and
// 55 misses. A hidden button, one without interaction and one at alpha 0.009 take nothing, even at
// their centre. CaseName names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Margins, MinimumHitAreaTest,
    ::testing::Values(Margin{"smallAtItsCentre", {20, 20}, {0, 0}, {}, true},
                      Margin{"smallTwentyRight", {20, 20}, {20, 0}, {}, true},
                      Margin{"smallTwentyFourUp", {20, 20}, {0, -24}, {}, true},
                      Margin{"smallBeyondTheArea", {20, 20}, {26, 0}, {}, false},
                      Margin{"narrowGrowsOnlyItsWidth", {40, 60}, {24, 0}, {}, true},
                      Margin{"narrowBeyondItsWidth", {40, 60}, {26, 0}, {}, false},
                      Margin{"tallKeepsItsHeight", {40, 60}, {0, 31}, {}, false},
                      Margin{"largeInside", {100, 100}, {45, 0}, {}, true},
                      Margin{"largeNothingOutside", {100, 100}, {55, 0}, {}, false},
                      Margin{"hidden", {20, 20}, {0, 0}, [](Button& b) { b.setHidden(true); }, false},
                      Margin{"withoutInteraction",
                             {20, 20},
                             {0, 0},
                             [](Button& b) { b.setUserInteractionEnabled(false); },
                             false},
                      Margin{
                          "nearlyTransparent", {20, 20}, {0, 0}, [](Button& b) { b.setAlpha(0.009); }, false},
                      Margin{"hiddenMargin", {20, 20}, {20, 0}, [](Button& b) { b.setHidden(true); }, false}),
    test::CaseName());

// behind covers the whole root, and small sits on top at the centre. At (170, 150), 20 points
// right of the centre, the point is past small's frame (which ends at 160) but within its margin
// (which reaches 175). small takes the tap there, even though behind's frame contains the point.
TEST_F(TouchTest, TheMarginWinsOverWhatLiesBehindButNotOverWhatLiesInFront) {
    Button* behind = addButton(QSizeF(300, 300));
    Button* small = addButton(QSizeF(20, 20));
    const QPointF margin(170, 150);
    tapAt(root, margin);
    EXPECT_EQ(taps.value(small), 1);
    EXPECT_EQ(taps.value(behind), 0);

    // front is added last, so it lies on top and covers x from 165 onwards, including the point at
    // 170.
    auto* front = new Button;
    front->setFrame(QRectF(165, 0, 135, 300));
    front->onTap([this, front] { ++taps[front]; });
    root.addSubview(front);
    tapAt(root, margin);
    EXPECT_EQ(taps.value(front), 1);
    EXPECT_EQ(taps.value(small), 1);
}

TEST_F(TouchTest, AButtonsMarginReachesNoFurtherThanItsSuperview) {
    auto* strip = new View;
    strip->setFrame(QRectF(0, 140, 300, 20));
    root.addSubview(strip);
    Button* small = addButton(QSizeF(20, 20), strip);
    // addButton centred the button in strip coordinates. This moves it to the middle of the
    // 20-point-high strip, so it spans 140 to 160 in the root.
    small->setFrame(QRectF(140, 0, 20, 20));
    tapAt(root, QPointF(170, 150));  // in the margin, within the strip
    EXPECT_EQ(taps.value(small), 1);
    // Here the point is 20 below the centre, within the 25-point margin, but the strip ends at
    // 160, so the tap does not reach the button and its count stays at 1.
    tapAt(root, QPointF(150, 170));  // in the margin, below the strip
    EXPECT_EQ(taps.value(small), 1);
}

// The card spans 50 to 250 in the root, with a label along its top 40 points. The inner button is
// centred at (150, 150) of the card, which is (200, 200) of the root. The root point (60, 200) is
// the card's (10, 150), on the card itself, and (60, 60) is the card's (10, 10), on the label. The
// test expects the label to pass its tap to the card's gesture.
TEST_F(TouchTest, ATapGestureTakesTapsOnItsViewAndWhatLetsThemThrough) {
    Button* behind = addButton(QSizeF(300, 300));
    auto* card = new View;
    card->setFrame(QRectF(50, 50, 200, 200));
    root.addSubview(card);
    auto* label = new Label;
    label->setFrame(QRectF(0, 0, 200, 40));
    card->addSubview(label);
    Button* inner = addButton(QSizeF(60, 60), card);
    int cardTaps = 0;
    card->addGestureRecognizer(new TapGesture([&cardTaps] { ++cardTaps; }));

    tapAt(root, QPointF(60, 200));  // on the card itself
    tapAt(root, QPointF(60, 60));   // on the label
    EXPECT_EQ(cardTaps, 2);
    EXPECT_EQ(taps.value(behind), 0);
    // The button's centre, mapped to root coordinates. The button takes this tap, and the card's
    // gesture does not also count it.
    tapAt(root, inner->mapTo(&root, QPointF(30, 30)));  // the button keeps its own
    EXPECT_EQ(taps.value(inner), 1);
    EXPECT_EQ(cardTaps, 2);

    // A move of one point more than TapGesture::kSlop is a drag, not a tap.
    test::drag(card, QPointF(20, 150), QPointF(20 + TapGesture::kSlop + 1, 150));
    EXPECT_EQ(cardTaps, 2);
    card->setUserInteractionEnabled(false);
    // This tap goes straight to the card, with no hit-testing, and still counts nothing once
    // interaction is off.
    test::tap(card, QPointF(20, 150));
    EXPECT_EQ(cardTaps, 2);
}

}  // namespace varnoli::ui::touch_test
