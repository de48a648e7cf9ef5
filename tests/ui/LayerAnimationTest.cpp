/*
 * Tests how layers turn animations into presented values at a given media-clock time. It covers
 * timing-curve pacing, how a basic animation fills missing ends from the model, begin times and
 * repeat counts, keyframe interpolation, groups whose members run on group-relative time,
 * per-layer copies, replacement and removal by key, propagation from sublayers to the host, and
 * transform parts about the frame's centre. Many cases ask for a value at an explicit time near
 * kNow; the rest advance mediaClock() to see removal and replacement happen.
 */
#include "UiTest.h"

#include "ui/Animation.h"
#include "ui/Layer.h"
#include "ui/ShapeLayer.h"

#include <numbers>
#include <optional>

namespace varnoli::ui::layer_animation_test {

constexpr double kNow = 100;  // where UiTest's media clock starts

class LayerAnimationTest : public test::UiTest {
protected:
    // A shape layer with a model stroke end, as a progress ring holds it.
    std::shared_ptr<ShapeLayer> ring(double strokeEnd = 0.7) {
        auto layer = std::make_shared<ShapeLayer>();
        layer->setStrokeEnd(strokeEnd);
        return layer;
    }
};

struct Pacing {
    const char* name;
    TimingFunction function;
    double time;
    double expected;

    // Gives failure messages the case's name instead of its bytes.
    friend void PrintTo(const Pacing& c, std::ostream* os) { *os << c.name; }
};

class TimingFunctionTest : public ::testing::TestWithParam<Pacing> {};

TEST_P(TimingFunctionTest, PacesProgressAlongItsCurve) {
    EXPECT_NEAR(GetParam().function.valueAt(GetParam().time), GetParam().expected, 1e-6);
}

// Expected values solved independently for the curves' parameter.
INSTANTIATE_TEST_SUITE_P(
    Curves, TimingFunctionTest,
    ::testing::Values(
        Pacing{"linear", TimingFunction::linear(), 0.3, 0.3},
        Pacing{"linearClampsTime", TimingFunction::linear(), 1.4, 1.0},
        Pacing{"easeIn", TimingFunction::easeIn(), 0.5, 0.31535681257253945},
        Pacing{"easeOut", TimingFunction::easeOut(), 0.5, 0.6846431874274606},
        Pacing{"easeInEaseOutQuarter", TimingFunction::easeInEaseOut(), 0.25, 0.1291619310473198},
        Pacing{"easeInEaseOutMiddle", TimingFunction::easeInEaseOut(), 0.5, 0.5},
        Pacing{"customEnd", TimingFunction(0.2, 0.68, 0.18, 1.08), 1.0, 1.0},
        Pacing{"customMiddle", TimingFunction(0.2, 0.68, 0.18, 1.08), 0.5, 0.9642617585797704},
        Pacing{"customOvershoots", TimingFunction(0.2, 0.68, 0.18, 1.08), 0.8, 1.0100931742691106},
        Pacing{"customSlowStart", TimingFunction(0.85, 0.25, 0.37, 0.85), 0.3, 0.13278655097994901}),
    test::CaseName());

struct Ends {
    const char* name;
    std::optional<double> from;
    std::optional<double> to;
    std::optional<double> by;
    double model;
    double atHalf;

    friend void PrintTo(const Ends& c, std::ostream* os) { *os << c.name; }
};

class BasicEndsTest : public LayerAnimationTest, public ::testing::WithParamInterface<Ends> {};

// Duration 1 and no begin time, so kNow + 0.5 is halfway. Traces: fromToModel runs 0.2 to the
// model 1.0 and shows 0.6. fromBy runs 0.2 to 0.6. byTo runs from 1.0 - 0.4 = 0.6 to 1.0 and shows
// 0.8. modelBy runs from the model 0.2 to 0.6.
TEST_P(BasicEndsTest, MissingEndsComeFromTheOtherEndOrTheModel) {
    const Ends& ends = GetParam();
    auto layer = ring(ends.model);
    BasicAnimation animation(KeyPath::StrokeEnd);
    animation.setFromValue(ends.from);
    animation.setToValue(ends.to);
    animation.setByValue(ends.by);
    animation.setDuration(1);
    layer->addAnimation(animation, QStringLiteral("strokeEnd"));
    EXPECT_NEAR(layer->presentationValue(KeyPath::StrokeEnd, kNow + 0.5), ends.atHalf, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Ends, BasicEndsTest,
                         ::testing::Values(Ends{"fromTo", 0.2, 0.6, std::nullopt, 1.0, 0.4},
                                           Ends{"fromToModel", 0.2, std::nullopt, std::nullopt, 1.0, 0.6},
                                           Ends{"modelTo", std::nullopt, 0.6, std::nullopt, 0.2, 0.4},
                                           Ends{"fromBy", 0.2, std::nullopt, 0.4, 1.0, 0.4},
                                           Ends{"byTo", std::nullopt, 1.0, 0.4, 0.0, 0.8},
                                           Ends{"modelBy", std::nullopt, std::nullopt, 0.4, 0.2, 0.4}),
                         test::CaseName());

struct Moment {
    const char* name;
    // Per this field's note, a begin time of 0 means the animation starts when added, which is
    // kNow.
    double beginTime;  // 0: when added
    // As the cases show, 0 behaves as a single cycle and fractions end partway through a cycle.
    double repeatCount;
    double time;
    std::optional<double> shown;  // none: the model value shows

    friend void PrintTo(const Moment& c, std::ostream* os) { *os << c.name; }
};

class TimingTest : public LayerAnimationTest, public ::testing::WithParamInterface<Moment> {};

// From 0.2 to 0.6 over one second, on a layer whose model value is 0.7.
TEST_P(TimingTest, RunsFromItsBeginTimeForItsCycles) {
    const Moment& moment = GetParam();
    auto layer = ring();
    BasicAnimation animation(KeyPath::StrokeEnd);
    animation.setFromValue(0.2);
    animation.setToValue(0.6);
    animation.setDuration(1);
    animation.setBeginTime(moment.beginTime);
    animation.setRepeatCount(moment.repeatCount);
    layer->addAnimation(animation, QStringLiteral("strokeEnd"));
    // midway: 0.2 + 0.4 * 0.25 = 0.3. secondCycle: 0.5 into the second cycle gives 0.4.
    // halfACycleMore ends at 1.5 seconds, so it shows the model's 0.7 there.
    EXPECT_NEAR(layer->presentationValue(KeyPath::StrokeEnd, moment.time), moment.shown.value_or(0.7), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TimingTest,
    ::testing::Values(Moment{"startsWhenAdded", 0, 0, kNow, 0.2}, Moment{"midway", 0, 0, kNow + 0.25, 0.3},
                      Moment{"overAfterOneCycle", 0, 0, kNow + 1, std::nullopt},
                      Moment{"notBeforeItsBeginTime", kNow + 2, 0, kNow + 1.9, std::nullopt},
                      Moment{"fromItsBeginTime", kNow + 2, 0, kNow + 2.5, 0.4},
                      Moment{"secondCycle", 0, 2, kNow + 1.5, 0.4},
                      Moment{"overAfterTwoCycles", 0, 2, kNow + 2, std::nullopt},
                      Moment{"halfACycleMore", 0, 1.5, kNow + 1.25, 0.3},
                      Moment{"overAfterOneAndAHalf", 0, 1.5, kNow + 1.5, std::nullopt},
                      Moment{"greatestFloatRepeats", 0, 3.4028235e38, kNow + 1e6 + 0.5, 0.4},
                      Moment{"foreverRepeats", 0, Animation::infinity, kNow + 1e9 + 0.75, 0.5}),
    test::CaseName());

struct Frame {
    const char* name;
    QList<double> values;
    QList<double> keyTimes;
    QList<TimingFunction> pacing;
    double progress;
    double shown;

    friend void PrintTo(const Frame& c, std::ostream* os) { *os << c.name; }
};

class KeyframeTest : public LayerAnimationTest, public ::testing::WithParamInterface<Frame> {};

TEST_P(KeyframeTest, GoesThroughItsValuesAtTheirKeyTimes) {
    const Frame& frame = GetParam();
    auto bar = std::make_shared<ShapeLayer>();
    KeyframeAnimation animation(KeyPath::ScaleY);
    animation.setValues(frame.values);
    animation.setKeyTimes(frame.keyTimes);
    animation.setTimingFunctions(frame.pacing);
    animation.setDuration(2);
    bar->addAnimation(animation, QStringLiteral("animation"));
    // The duration is 2, so progress maps to kNow + 2 * progress.
    EXPECT_NEAR(bar->presentationValue(KeyPath::ScaleY, kNow + 2 * frame.progress), frame.shown, 1e-9);
}

const QList<double> kPulse{1, 0.4, 1};
const QList<double> kHalves{0, 0.5, 1};

INSTANTIATE_TEST_SUITE_P(
    Frames, KeyframeTest,
    ::testing::Values(Frame{"start", kPulse, kHalves, {}, 0, 1},
                      Frame{"firstSegment", kPulse, kHalves, {}, 0.25, 0.7},
                      Frame{"keyTime", kPulse, kHalves, {}, 0.5, 0.4},
                      Frame{"secondSegment", kPulse, kHalves, {}, 0.75, 0.7},
                      Frame{"unevenKeyTimes", {1, 0.3, 1}, {0, 0.3, 1}, {}, 0.15, 0.65},
                      Frame{"evenWithoutKeyTimes", {0, 10, 20}, {}, {}, 0.75, 15},
                      Frame{"eachSegmentItsOwnPace",
                            kPulse,
                            kHalves,
                            {TimingFunction::linear(), TimingFunction::easeIn()},
                            0.75,
                            0.4 + 0.6 * 0.31535681257253945},
                      Frame{"fourValues", {0, 6, -6, 0}, {0, 0.33, 0.66, 1}, {}, 0.495, 0}),
    test::CaseName());

// The turning arc's stroke: the start and end of the drawn stretch chase each
// other, from a sliver at rest.
AnimationGroup strokeGroup() {
    const auto stroke = [](KeyPath keyPath, double begin, double from, double to, double duration) {
        BasicAnimation animation(keyPath);
        animation.setBeginTime(begin);
        animation.setFromValue(from);
        animation.setToValue(to);
        animation.setDuration(duration);
        animation.setTimingFunction(TimingFunction::easeInEaseOut());
        return animation;
    };
    AnimationGroup group;
    // Member begin times count from the group's start. The first pair runs from 0.1 to 1.1 and the
    // second pair from 1.0 to 1.5, so they overlap from 1.0 to 1.1.
    group.addAnimation(stroke(KeyPath::StrokeStart, 0.1, 0, 0.25, 1.0));
    group.addAnimation(stroke(KeyPath::StrokeEnd, 0.1, 0, 1, 1.0));
    group.addAnimation(stroke(KeyPath::StrokeStart, 1.0, 0.25, 0.99, 0.5));
    group.addAnimation(stroke(KeyPath::StrokeEnd, 1.0, 1, 1, 0.5));
    // The group's 1.5-second duration sets the cycle length the members repeat within.
    group.setDuration(1.5);
    group.setRepeatCount(Animation::infinity);
    group.setRemovedOnCompletion(false);
    return group;
}

TEST_F(LayerAnimationTest, AGroupRunsItsMembersOnItsOwnTimeAndTheLaterOneShows) {
    auto arc = std::make_shared<ShapeLayer>();
    arc->setStrokeStart(0.99);
    arc->setStrokeEnd(1.0);
    arc->addAnimation(strokeGroup(), QStringLiteral("stroke"));
    const double easedTenth = 0.019722453548311196;  // ease-in-ease-out at 0.1
    struct Row {
        double groupTime;
        double start;
        double end;
    };
    // At 0.05 no member has begun, so the model shows. At 0.6 the first pair is halfway, and eased
    // 0.5 gives 0.125 and 0.5. At 2.1 the second cycle repeats the 0.6 row, and 1e6 whole cycles
    // plus 0.05 again shows the model.
    for (const Row& row : {Row{0.05, 0.99, 1.0}, Row{0.6, 0.125, 0.5},
                           // Both start animations run here; the later one shows.
                           Row{1.05, 0.25 + 0.74 * easedTenth, 1.0}, Row{1.5 + 0.6, 0.125, 0.5},
                           Row{1e6 * 1.5 + 0.05, 0.99, 1.0}}) {
        SCOPED_TRACE(row.groupTime);
        const LayerValues shown = arc->presentationValues(kNow + row.groupTime);
        EXPECT_NEAR(shown.strokeStart, row.start, 1e-9);
        EXPECT_NEAR(shown.strokeEnd, row.end, 1e-9);
    }
    // The copy the layer holds keeps its members.
    const auto* held = dynamic_cast<const AnimationGroup*>(arc->animation(QStringLiteral("stroke")));
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->animations().size(), 4u);
    // The member keeps its group-relative begin time, while the group's own 0 was set to kNow when
    // it was added.
    EXPECT_EQ(held->animations()[2]->beginTime(), 1.0);
    EXPECT_EQ(held->beginTime(), kNow);
}

TEST_F(LayerAnimationTest, ALayerHoldsItsOwnCopyOfEachAnimationAdded) {
    KeyframeAnimation pulse(KeyPath::Opacity);
    pulse.setValues({1, 0.3, 1});
    pulse.setDuration(1.2);
    QList<std::shared_ptr<ShapeLayer>> bars;
    for (int i = 0; i < 3; ++i) {
        pulse.setBeginTime(kNow + 0.12 * (i + 1));
        bars << std::make_shared<ShapeLayer>();
        // Each bar takes the animation with the begin time set just before this call.
        bars.last()->addAnimation(pulse, QStringLiteral("animation"));
    }
    // Changing the original after adding must leave the held copies untouched.
    pulse.setValues({0});
    for (int i = 0; i < 3; ++i) {
        const Animation* held = bars[i]->animation(QStringLiteral("animation"));
        ASSERT_NE(held, nullptr);
        EXPECT_DOUBLE_EQ(held->beginTime(), kNow + 0.12 * (i + 1));
        // 0.6 is half of the 1.2-second duration. There the evenly spaced keyframes reach their
        // middle value 0.3, which shows the held copies kept the old values.
        EXPECT_NEAR(bars[i]->presentationValue(KeyPath::Opacity, kNow + 0.12 * (i + 1) + 0.6), 0.3, 1e-12);
    }
}

TEST_F(LayerAnimationTest, AnAnimationUnderATakenKeyReplacesTheRunningOne) {
    auto layer = ring();
    BasicAnimation animation(KeyPath::StrokeEnd);
    animation.setFromValue(0.2);
    animation.setToValue(0.7);
    animation.setDuration(1);
    layer->addAnimation(animation, QStringLiteral("strokeEnd"));
    mediaClock().advance(0.4);
    // Without a time the present clock time is used: 0.2 + 0.5 * 0.4 = 0.4.
    const double onScreen = layer->presentationValue(KeyPath::StrokeEnd);
    EXPECT_NEAR(onScreen, 0.4, 1e-12);

    animation.setFromValue(onScreen);
    animation.setToValue(1.0);
    // The replacement starts now, at kNow + 0.4, so kNow + 0.9 is halfway from 0.4 to 1.0, which
    // is 0.7.
    layer->addAnimation(animation, QStringLiteral("strokeEnd"));
    EXPECT_EQ(layer->animationKeys(), QStringList{"strokeEnd"});
    EXPECT_NEAR(layer->presentationValue(KeyPath::StrokeEnd), 0.4, 1e-12);
    EXPECT_NEAR(layer->presentationValue(KeyPath::StrokeEnd, kNow + 0.9), 0.7, 1e-12);
}

TEST_F(LayerAnimationTest, AFinishedAnimationLeavesTheLayerUnlessKept) {
    auto layer = ring();
    // With only a from value, it runs toward the model value.
    BasicAnimation removed(KeyPath::StrokeEnd);
    removed.setFromValue(0);
    removed.setDuration(1);
    BasicAnimation kept(KeyPath::Opacity);
    kept.setFromValue(0);
    kept.setDuration(2);
    kept.setRemovedOnCompletion(false);
    layer->addAnimation(removed, QStringLiteral("removed"));
    layer->addAnimation(kept, QStringLiteral("kept"));
    // The kept animation still runs at 1.5 seconds, so the layer is animating then.
    EXPECT_TRUE(layer->isAnimating(kNow + 1.5));

    mediaClock().advance(1);
    EXPECT_EQ(layer->animationKeys(), QStringList{"kept"});
    EXPECT_EQ(layer->animation(QStringLiteral("removed")), nullptr);
    // Once its two seconds pass, the kept animation stays listed but no longer animates.
    mediaClock().advance(1);
    EXPECT_EQ(layer->animationKeys(), QStringList{"kept"});
    EXPECT_FALSE(layer->isAnimating(mediaClock().now()));
    // Kept or not, a finished animation no longer changes what shows.
    EXPECT_EQ(layer->presentationValues(mediaClock().now()), layer->modelValues());

    layer->removeAnimation(QStringLiteral("kept"));
    EXPECT_TRUE(layer->animationKeys().isEmpty());
}

TEST_F(LayerAnimationTest, AHostAnimatesWhileASublayerAnyLevelDownHasAnAnimationToRun) {
    auto container = std::make_shared<Sublayer>();
    auto bar = std::make_shared<ShapeLayer>();
    container->addSublayer(bar);
    int changes = 0;
    // The root layer is built with a callback that the test counts as its change notifications.
    Layer root([&changes] { ++changes; });
    root.addSublayer(container);
    EXPECT_FALSE(root.animatesSublayers(kNow));

    BasicAnimation fade(KeyPath::Opacity);
    fade.setToValue(0);
    fade.setDuration(1);
    fade.setBeginTime(kNow + 5);
    const int before = changes;
    bar->addAnimation(fade, QStringLiteral("fade"));
    EXPECT_GT(changes, before);                 // a change far down still asks the view to paint
    // An animation still waiting for its begin time keeps the host animating until it ends at kNow
    // + 6.
    EXPECT_TRUE(root.animatesSublayers(kNow));  // waiting for its begin time
    EXPECT_TRUE(root.animatesSublayers(kNow + 5.5));
    EXPECT_FALSE(root.animatesSublayers(kNow + 6));
}

struct Placement {
    const char* name;
    KeyPath keyPath;
    double value;
    QPointF origin;  // where the layer's own (0, 0) lands in its host

    friend void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }
};

class PlacementTest : public LayerAnimationTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, TransformPartsActAboutTheFramesCentre) {
    auto layer = std::make_shared<Sublayer>();
    // The frame's centre is (30, 30), about which every part acts.
    layer->setFrame(QRectF(10, 20, 40, 20));
    KeyframeAnimation hold(GetParam().keyPath);
    hold.setValues({GetParam().value});
    hold.setDuration(1);
    layer->addAnimation(hold, QStringLiteral("hold"));
    // The transform maps the layer's own coordinates into the host's, so (0, 0) shows where the
    // top left lands.
    const QPointF origin = layer->presentationTransform(kNow + 0.5).map(QPointF(0, 0));
    EXPECT_NEAR(origin.x(), GetParam().origin.x(), 1e-9);
    EXPECT_NEAR(origin.y(), GetParam().origin.y(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PlacementTest,
    ::testing::Values(Placement{"none", KeyPath::Opacity, 0.5, QPointF(10, 20)},
                      // A quarter turn clockwise about (30, 30) takes the top left to the top right.
                      Placement{"rotation", KeyPath::Rotation, std::numbers::pi / 2, QPointF(40, 10)},
                      Placement{"scale", KeyPath::Scale, 0.5, QPointF(20, 25)},
                      Placement{"scaleY", KeyPath::ScaleY, 0.5, QPointF(10, 25)},
                      Placement{"translationY", KeyPath::TranslationY, 5, QPointF(10, 25)}),
    test::CaseName());

}  // namespace varnoli::ui::layer_animation_test
