/*
 * Tests LoadingButton's loading states: a start fades the chosen views out and the indicator view
 * in, and a stop removes the indicator on a later event-loop turn and fades title and image back.
 * Calls counts how often completions run, and HeldAnimator keeps transitions open so a stop or
 * start can arrive mid-transition and the tests can see which completions still run. Further cases
 * cover clamping the indicator radius to the button's height, swapping in another indicator, the
 * corner and background properties, and the shadow view placed under the button on its first draw.
 */
#include "../ui/UiTest.h"

#include "ManualAnimationClock.h"
#include "WaitUntilSettled.h"
#include "common/indicators/ActivityIndicatorAdapter.h"
#include "common/indicators/LineScaleIndicator.h"
#include "common/indicators/LoadingButton.h"
#include "ui/SystemColor.h"

#include <QPainterPath>

namespace varnoli::loading_button_test {

// Counts how often a completion ran.
struct Calls {
    int count = 0;
    // The returned completion captures this, so the Calls object must outlive any call the button
    // makes to it.
    LoadingButton::Completion completion() {
        return [this] { ++count; };
    }
};

class LoadingButtonTest : public test::UiTest {
protected:
    // A 120 by 60 frame unless a test sets another.
    LoadingButtonTest() { button->setFrame(QRectF(0, 0, 120, 60)); }

    // Runs what the button left for the event loop, a stop above all.
    static void settle() { ASSERT_TRUE(test::waitUntilSettled()); }

    // True while the indicator view is one of the button's subviews, which after a stop lasts
    // until settling.
    bool showsIndicator() const { return button->subviews().contains(button->indicatorView()); }

    std::unique_ptr<LoadingButton> button = std::make_unique<LoadingButton>();
};

TEST_F(LoadingButtonTest, StartFadesTheTitleAndImageOutAndTheSpinnerIn) {
    Calls started;
    // Passing false leaves user interaction disabled while loading, as checked below.
    button->startLoading(false, started.completion());

    EXPECT_TRUE(button->isLoading());
    EXPECT_FALSE(button->isUserInteractionEnabled());
    EXPECT_TRUE(showsIndicator());
    EXPECT_EQ(button->indicatorView()->alpha(), 1);
    EXPECT_TRUE(button->indicator().isAnimating());
    EXPECT_EQ(button->titleAlpha(), 0);
    EXPECT_EQ(button->imageAlpha(), 0);
    EXPECT_EQ(started.count, 1);

    // The toolkit's 20-point spinner fits the 60-point button as it is.
    button->layoutIfNeeded();
    // Worked: a radius 10 spinner fits under 0.7 * 60 = 42, so it stays 20 by 20 and is centred at
    // ((120 - 20) / 2, (60 - 20) / 2) = (50, 20).
    EXPECT_EQ(button->indicatorView()->frame(), QRectF(50, 20, 20, 20));
    EXPECT_EQ(button->imageAlpha(), 0);
}

TEST_F(LoadingButtonTest, AStartSoonAfterAStopFadesTheSpinnerInFromNothing) {
    using std::chrono::milliseconds;
    // A real animator stepped by a manual clock, so alpha can be read part way through the fade.
    const ScopedService<ui::Animator> real{ui::Animator::makeDefault()};
    test::ManualAnimationClock clock;
    const auto spinnerAlpha = [this] { return button->indicatorView()->alpha(); };
    button->startLoading(false);
    clock.pass(milliseconds(100));
    const double halfWay = spinnerAlpha();
    ASSERT_GT(halfWay, 0);
    ASSERT_LT(halfWay, 1);
    button->stopLoading();
    settle();

    button->startLoading(false);
    // The restart must begin from alpha 0 rather than from halfWay, and reach 1 by 200 ms.
    EXPECT_EQ(spinnerAlpha(), 0);
    clock.pass(milliseconds(100));
    EXPECT_DOUBLE_EQ(spinnerAlpha(), halfWay) << "the first fade's end changes nothing";
    clock.pass(milliseconds(100));
    EXPECT_EQ(spinnerAlpha(), 1);
}

TEST_F(LoadingButtonTest, ASecondStartWhileLoadingChangesNothing) {
    button->startLoading(true);
    Calls again;
    // The second start neither runs its completion nor turns off interaction, which the first
    // start, given true, left on.
    button->startLoading(false, again.completion());
    settle();
    EXPECT_EQ(again.count, 0);
    EXPECT_TRUE(button->isUserInteractionEnabled());
    EXPECT_TRUE(showsIndicator());
}

TEST_F(LoadingButtonTest, StopRemovesTheSpinnerOnALaterTurnAndFadesTheTitleAndImageBack) {
    button->startLoading(false);
    Calls stopped;
    button->stopLoading(stopped.completion());
    // Right after the stop the indicator is still shown and isLoading still true; both change only
    // after settling.
    EXPECT_TRUE(showsIndicator());
    EXPECT_TRUE(button->isLoading());

    settle();
    EXPECT_FALSE(showsIndicator());
    EXPECT_FALSE(button->isLoading());
    EXPECT_TRUE(button->isUserInteractionEnabled());
    EXPECT_FALSE(button->indicator().isAnimating());
    EXPECT_EQ(button->titleAlpha(), 1);
    EXPECT_EQ(button->imageAlpha(), 1);
    EXPECT_EQ(stopped.count, 1);

    button->layoutIfNeeded();
    EXPECT_EQ(button->imageAlpha(), 1);
}

TEST_F(LoadingButtonTest, AStopWithNoSpinnerShownOrNoButtonLeftDoesNothing) {
    Calls stopped;
    button->stopLoading(stopped.completion());
    settle();
    EXPECT_EQ(stopped.count, 0);
    EXPECT_FALSE(button->isLoading());

    button->startLoading(true);
    button->stopLoading(stopped.completion());
    // The button is destroyed before the event loop runs, so the stop never completes and its
    // completion is never called.
    button.reset();
    settle();
    EXPECT_EQ(stopped.count, 0);
}

struct Clamp {
    const char* name;
    double buttonHeight;
    double expectedRadius;

    friend void PrintTo(const Clamp& c, std::ostream* os) { *os << c.name; }
};

class IndicatorClampTest : public LoadingButtonTest, public ::testing::WithParamInterface<Clamp> {};

// Worked: a 40-point button allows 0.7 * 40 = 28, so radius 18 drops to 14; a 200-point one allows
// 140, so 18 stays.
TEST_P(IndicatorClampTest, TheSpinnerFillsAtMostSevenTenthsOfTheHeight) {
    button->setFrame(QRectF(0, 0, 300, GetParam().buttonHeight));
    button->indicator().setRadius(18);
    button->startLoading(true);
    EXPECT_EQ(button->indicator().radius(), GetParam().expectedRadius);

    const double side = 2 * GetParam().expectedRadius;
    button->layoutIfNeeded();
    // The indicator view is a square of side twice the radius, centred in the 300-wide button; for
    // the low case that is (136, 6, 28, 28).
    EXPECT_EQ(button->indicatorView()->frame(),
              QRectF(150 - side / 2, (GetParam().buttonHeight - side) / 2, side, side));
}

INSTANTIATE_TEST_SUITE_P(Heights, IndicatorClampTest,
                         ::testing::Values(Clamp{"low", 40, 14}, Clamp{"tall", 200, 18}), test::CaseName());

// Plays transitions by setting their values at once and finishing them only
// when told, so a later step can come while one still runs.
class HeldAnimator : public ui::InstantAnimator {
public:
    // Applies the changes at once but keeps the completion, so the transition stays open until
    // finishAll.
    void animate(Duration, Duration, std::function<void()> changes, Completion completion) override {
        changes();
        held_.push_back(std::move(completion));
    }
    void finishAll() {
        // The list is swapped out first, so completions that start new transitions queue them for
        // a later finishAll instead of growing the list being run.
        for (auto held = std::exchange(held_, {}); Completion & completion : held) {
            completion(true);
        }
    }

private:
    std::vector<Completion> held_;
};

class SupersededLoadingTest : public LoadingButtonTest {
protected:
    ScopedService<ui::Animator> animatorSlot_{std::make_unique<HeldAnimator>()};
    // Refers to the animator installed just above, which stays in place for the fixture's
    // lifetime.
    HeldAnimator& held = static_cast<HeldAnimator&>(*animatorSlot_);
};

// The start's completion must never run and the indicator never start animating, while the stop's
// completion runs once when the held transitions end.
TEST_F(SupersededLoadingTest, AStopDuringTheStartsTransitionKeepsTheSpinnerFromEverTurning) {
    Calls started;
    Calls stopped;
    button->startLoading(false, started.completion());
    button->stopLoading(stopped.completion());
    settle();
    EXPECT_FALSE(showsIndicator());
    EXPECT_EQ(button->titleAlpha(), 1);
    EXPECT_EQ(button->imageAlpha(), 1);

    held.finishAll();
    EXPECT_EQ(started.count, 0);
    EXPECT_FALSE(button->indicator().isAnimating());
    EXPECT_EQ(stopped.count, 1);
}

// This finishAll closes the start's transition, so only the stop's is open when the second start
// comes.
TEST_F(SupersededLoadingTest, AStartDuringTheStopsTransitionSkipsTheStopsCompletion) {
    button->startLoading(false);
    held.finishAll();
    Calls stopped;
    button->stopLoading(stopped.completion());
    settle();
    Calls started;
    button->startLoading(false, started.completion());

    held.finishAll();
    // The superseded stop's completion is skipped; the new start's runs and leaves the spinner
    // animating.
    EXPECT_EQ(stopped.count, 0);
    EXPECT_EQ(started.count, 1);
    EXPECT_TRUE(button->indicator().isAnimating());
    EXPECT_EQ(button->titleAlpha(), 0);
}

TEST_F(SupersededLoadingTest, LoadingClearedDuringTheStartsTransitionStopsAtItsEnd) {
    Calls started;
    button->startLoading(false, started.completion());
    // Clearing loading while the start's transition is open still lets the start's completion run,
    // but the indicator must not be left animating.
    button->setLoading(false);
    held.finishAll();
    EXPECT_EQ(started.count, 1);
    EXPECT_FALSE(button->indicator().isAnimating());

    settle();
    EXPECT_FALSE(showsIndicator());
    // The stop's fade is itself held, so title alpha returns to 1 only after this second
    // finishAll.
    held.finishAll();
    EXPECT_EQ(button->titleAlpha(), 1);
}

TEST_F(LoadingButtonTest, AStartFadesTheGivenViewsAndAStopRestoresOnlyTitleAndImage) {
    ui::View parent;
    parent.addSubview(button.get());
    auto* badge = new ui::View;
    parent.addSubview(badge);

    // The title is left alone, the image and badge fade out, and true keeps interaction on.
    button->startLoading({.title = false, .image = true, .views = {badge}}, true);
    EXPECT_EQ(button->titleAlpha(), 1);
    EXPECT_EQ(button->imageAlpha(), 0);
    EXPECT_EQ(badge->alpha(), 0);

    button->stopLoading();
    settle();
    EXPECT_EQ(button->imageAlpha(), 1);
    // The stop restores only title and image, so the badge stays at 0.
    EXPECT_EQ(badge->alpha(), 0);
    button.release();  // the parent owns it
}

TEST_F(LoadingButtonTest, TakesAnyIndicatorAndKeepsItsRadiusWhereItFits) {
    auto* bars = new LineScaleIndicator;
    button->setIndicator(bars);
    button->setFrame(QRectF(0, 0, 120, 40));
    button->startLoading(true);
    EXPECT_EQ(button->indicatorView(), bars);
    // Worked: the 40-point height clamps the radius to 0.7 * 40 / 2 = 14, and the indicator keeps
    // its five bars.
    EXPECT_EQ(bars->radius(), 14);
    EXPECT_EQ(bars->layer().sublayers().size(), 5);
}

TEST_F(LoadingButtonTest, CornerAndBackgroundTakeEffectOnlyWhenSet) {
    // Corner radius and colour have stored defaults, but they reach the layer and background only
    // once their setters run.
    EXPECT_EQ(button->cornerRadius(), 12);
    EXPECT_EQ(button->bgColor(), ui::SystemColor::lightGray());
    EXPECT_EQ(button->layer().cornerRadius(), 0);
    EXPECT_FALSE(button->clipsToBounds());
    EXPECT_EQ(button->backgroundColor().alpha(), 0);

    button->setCornerRadius(8);
    button->setBgColor(Qt::blue);
    EXPECT_EQ(button->layer().cornerRadius(), 8);
    EXPECT_TRUE(button->clipsToBounds());
    EXPECT_EQ(button->backgroundColor(), QColor(Qt::blue));
    // Setting the radius back to 0 turns clipping off again.
    button->setCornerRadius(0);
    EXPECT_FALSE(button->clipsToBounds());
}

TEST_F(LoadingButtonTest, TheFirstDrawLaysAShadowViewUnderTheButtonOnce) {
    ui::View parent;
    parent.setFrame(QRectF(0, 0, 300, 200));
    auto* sibling = new ui::View;
    parent.addSubview(sibling);
    parent.addSubview(button.get());
    button->setFrame(QRectF(20, 30, 120, 60));
    button->setCornerRadius(10);
    button->setWithShadow(true);
    // grab draws the button, which makes the shadow view; settle lets its insertion into the
    // parent run.
    button->grab();
    settle();

    ui::View* shadow = button->shadowLayer();
    ASSERT_NE(shadow, nullptr);
    // The shadow goes directly below the button, after the sibling added earlier.
    EXPECT_EQ(parent.subviews(), (QList<ui::View*>{sibling, shadow, button.get()}));
    EXPECT_EQ(shadow->frame(), QRectF(20, 30, 120, 60));
    const ui::Layer& layer = shadow->layer();
    QPainterPath outline;
    // The shadow path is the button's outline in its own coordinates, rounded by the set corner
    // radius.
    outline.addRoundedRect(QRectF(0, 0, 120, 60), 10, 10);
    EXPECT_EQ(layer.shadowPath(), outline);
    EXPECT_EQ(layer.shadowColor(), ui::SystemColor::lightGray());
    EXPECT_EQ(layer.shadowOffset(), QPointF(2, 2));
    EXPECT_EQ(layer.shadowOpacity(), 0.7);
    EXPECT_EQ(layer.shadowRadius(), 1.0);
    EXPECT_EQ(shadow->backgroundColor().alpha(), 0);
    EXPECT_FALSE(shadow->clipsToBounds());

    // It stays where the button first was.
    button->setFrame(QRectF(60, 30, 120, 60));
    button->grab();
    settle();
    // The second draw reuses the same shadow view and leaves its frame where the button first was.
    EXPECT_EQ(button->shadowLayer(), shadow);
    EXPECT_EQ(shadow->frame(), QRectF(20, 30, 120, 60));
    button.release();  // the parent owns it
}

TEST_F(LoadingButtonTest, AShadowMadeWithoutASuperviewIsNeverInserted) {
    button->setWithShadow(true);
    button->grab();
    settle();
    ASSERT_NE(button->shadowLayer(), nullptr);
    // Made while the button had no parent, the shadow stays parentless; a later parent and a new
    // draw do not add it.
    EXPECT_EQ(button->shadowLayer()->superview(), nullptr);

    ui::View parent;
    parent.addSubview(button.get());
    button->grab();
    settle();
    EXPECT_EQ(parent.subviews(), QList<ui::View*>{button.get()});
    button.release();  // the parent owns it
}

}  // namespace varnoli::loading_button_test
