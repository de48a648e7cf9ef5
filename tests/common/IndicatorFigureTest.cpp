/*
 * Checks that each activity indicator builds its figure as sublayers at the expected frames and
 * gives every sublayer one repeating animation whose begin time is offset per element. A
 * FigureCase describes one indicator: a factory, the view size, the expected sublayer count, some
 * frames, per-element offsets and sampled moments. The parameterized test sets the frame, starts
 * animating and checks all of these against the UiTest media clock. Fixed tests then cover bar
 * shapes and timing curves, how the spin-fade bars are turned, starting and stopping, and how the
 * figure scales with the radius.
 */
#include "../ui/UiTest.h"

#include "common/indicators/BallBeatIndicator.h"
#include "common/indicators/BallPulseIndicator.h"
#include "common/indicators/BallPulseSyncIndicator.h"
#include "common/indicators/BallSpinFadeIndicator.h"
#include "common/indicators/LineScaleIndicator.h"
#include "common/indicators/LineScalePulseIndicator.h"
#include "common/indicators/LineSpinFadeLoader.h"
#include "ui/ShapeLayer.h"
#include "ui/SystemColor.h"

#include <QPainterPath>

#include <functional>
#include <limits>
#include <map>
#include <numbers>

namespace varnoli::indicator_figure_test {

using ui::KeyPath;

constexpr double kStart = 100;  // UiTest's media clock
// Absolute bound for geometry and begin times; sampled presentation values below use a looser
// 1e-6.
constexpr double kTolerance = 1e-9;

// Compares rectangles field by field within kTolerance, because frames built from thirds are not
// exact; the streamed label names the field that failed.
void expectNear(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), kTolerance) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), kTolerance) << "y";
    EXPECT_NEAR(actual.width(), expected.width(), kTolerance) << "width";
    EXPECT_NEAR(actual.height(), expected.height(), kTolerance) << "height";
}

// What an element shows some time after its own start.
struct Moment {
    int element;
    // Seconds after the element's own begin time, so the test adds kStart and that element's
    // offset to get the sampled time.
    double sinceStart;
    KeyPath keyPath;
    // Expected presentation value for keyPath at that time, checked within 1e-6.
    double value;
};

// One indicator setup for FigureTest; name is what PrintTo prints for the case.
struct FigureCase {
    const char* name;
    // Factory returning a new indicator; the test takes ownership of it in a unique_ptr.
    std::function<LBIndicator*()> make;
    QSizeF bounds;
    // Exact sublayer count of the started indicator, and also the required length of offsets.
    int elements;
    // Frames of some elements in the view's layer.
    std::map<int, QRectF> frames;
    // Per element, the delay of its animation's begin time after kStart, indexed like the
    // sublayers.
    QList<double> offsets;
    std::vector<Moment> moments;

    friend void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }
};

// Wraps default construction of T as a factory, so cases can be written as plain values.
template <class T>
std::function<LBIndicator*()> maker() {
    return [] { return new T; };
}

const double third = 1.0 / 3;
const double ball = 32 * third;      // three balls and two 2-point gaps in 36
// Also the top of a vertically centred ball in 36, since (36 - 32/3) / 2 = 38/3; the ballBeat
// frames use it for y.
const double ballStep = 38 * third;  // a ball and a gap
// With barSide it spans the square: 2 * 38/3 + 32/3 = 36, so element 0's container sits flush
// right.
const double ring = 38 * third;      // the bar ring's radius in 36
const double barSide = 32 * third;   // a bar container's side in 36

class FigureTest : public test::UiTest, public ::testing::WithParamInterface<FigureCase> {};

// Each element's begin time must be kStart plus its own offset, its repeat count the float maximum
// widened to double, and it must stay after completion.
TEST_P(FigureTest, StartsItsElementsInPlaceEachOnItsOwnTime) {
    const FigureCase& figure = GetParam();
    std::unique_ptr<LBIndicator> indicator(figure.make());
    indicator->setFrame(QRectF(QPointF(0, 0), figure.bounds));
    indicator->startAnimating();

    const auto& elements = indicator->layer().sublayers();
    // Stops the test before sublayers are indexed by the case's frame and moment indices.
    ASSERT_EQ(elements.size(), figure.elements);
    for (const auto& [index, frame] : figure.frames) {
        SCOPED_TRACE(index);
        expectNear(elements[index]->frame(), frame);
    }
    // Checked before the loop, which reads offsets for every element.
    ASSERT_EQ(figure.offsets.size(), figure.elements);
    for (int index = 0; index < figure.elements; ++index) {
        const ui::Animation* animation = elements[index]->animation(QStringLiteral("animation"));
        ASSERT_NE(animation, nullptr) << index;
        EXPECT_NEAR(animation->beginTime(), kStart + figure.offsets[index], kTolerance) << index;
        EXPECT_EQ(animation->repeatCount(), double(std::numeric_limits<float>::max()));
        EXPECT_FALSE(animation->isRemovedOnCompletion());
    }
    for (const Moment& moment : figure.moments) {
        // Worked: ballBeat element 1 has offset 0 and sinceStart 0.35, so it is sampled at 100.35.
        const double time = kStart + figure.offsets[moment.element] + moment.sinceStart;
        EXPECT_NEAR(elements[moment.element]->presentationValue(moment.keyPath, time), moment.value, 1e-6)
            << "element " << moment.element << " at " << moment.sinceStart;
    }
}

// Worked: 2 * 13.6 + 8.8 = 36, so element 0 sits at x 27.2 on the right edge, element 2 at the
// bottom and element 4 at x 0 on the left.
const double spinRadius = 13.6;  // eight 8.8-point balls on a ring in 36

// In the wide-view cases the 36-point figure is centred, starting at x (100 - 36) / 2 = 32 and y
// (50 - 36) / 2 = 7, hence the 32 and 7 in those frames. In lineScale the 4-point bars step by 8,
// so the fifth starts at 32 and ends at 36.
INSTANTIATE_TEST_SUITE_P(
    Indicators, FigureTest,
    ::testing::Values(
        // The outer balls beat half a cycle after the middle one.
        FigureCase{
            "ballBeat",
            maker<BallBeatIndicator>(),
            {36, 36},
            3,
            {{0, {0, ballStep, ball, ball}}, {2, {2 * ballStep, ballStep, ball, ball}}},
            {0.35, 0, 0.35},
            {{1, 0.35, KeyPath::Scale, 0.75}, {1, 0.35, KeyPath::Opacity, 0.2}, {0, 0.7, KeyPath::Scale, 1}}},
        FigureCase{
            "ballPulseCentredInAWideView",
            maker<BallPulseIndicator>(),
            {100, 50},
            3,
            {{0, {32, (50 - ball) / 2, ball, ball}}, {1, {32 + ballStep, (50 - ball) / 2, ball, ball}}},
            {0.12, 0.24, 0.36},
            {{0, 0.3 * 0.75, KeyPath::Scale, 0.3}, {2, 0.75, KeyPath::Scale, 1}}},
        FigureCase{"ballPulseSync",
                   maker<BallPulseSyncIndicator>(),
                   {36, 36},
                   3,
                   {{1, {ballStep, ballStep, ball, ball}}},
                   {0.07, 0.14, 0.21},
                   {{0, 0.33 * 0.6, KeyPath::TranslationY, 19 * third},
                    {2, 0.66 * 0.6, KeyPath::TranslationY, -19 * third}}},
        FigureCase{"ballSpinFade",
                   maker<BallSpinFadeIndicator>(),
                   {36, 36},
                   8,
                   {{0, {2 * spinRadius, spinRadius, 8.8, 8.8}},
                    {2, {spinRadius, 2 * spinRadius, 8.8, 8.8}},
                    {4, {0, spinRadius, 8.8, 8.8}}},
                   {0, 0.12, 0.24, 0.36, 0.48, 0.6, 0.72, 0.84},
                   {{3, 0.5, KeyPath::Scale, 0.4}, {3, 0.5, KeyPath::Opacity, 0.3}}},
        FigureCase{"ballSpinFadeCentredInAWideView",
                   maker<BallSpinFadeIndicator>(),
                   {100, 50},
                   8,
                   {{4, {32, 7 + spinRadius, 8.8, 8.8}}},
                   {0, 0.12, 0.24, 0.36, 0.48, 0.6, 0.72, 0.84},
                   {}},
        FigureCase{"lineScale",
                   maker<LineScaleIndicator>(),
                   {36, 36},
                   5,
                   {{0, {0, 0, 4, 36}}, {1, {8, 0, 4, 36}}, {4, {32, 0, 4, 36}}},
                   {0.1, 0.2, 0.3, 0.4, 0.5},
                   {{0, 0.5, KeyPath::ScaleY, 0.4}, {4, 1.0, KeyPath::ScaleY, 1}}},
        // The middle bar leads and the outer pair follows last.
        FigureCase{"lineScalePulseCentredInAWideView",
                   maker<LineScalePulseIndicator>(),
                   {100, 50},
                   5,
                   {{0, {32, 7, 4, 36}}, {2, {48, 7, 4, 36}}},
                   {0.4, 0.2, 0.0, 0.2, 0.4},
                   {{2, 0.5, KeyPath::ScaleY, 0.4}}},
        FigureCase{"lineSpinFade",
                   maker<LineSpinFadeLoader>(),
                   {36, 36},
                   8,
                   {{0, {2 * ring, ring, barSide, barSide}}, {2, {ring, 2 * ring, barSide, barSide}}},
                   {0.12, 0.24, 0.36, 0.48, 0.6, 0.72, 0.84, 0.96},
                   {{5, 0.6, KeyPath::Opacity, 0.3}, {5, 1.2, KeyPath::Opacity, 1}}}),
    test::CaseName());

// Fixture for checks that need one particular indicator type rather than a FigureCase.
class IndicatorTest : public test::UiTest {};

// With no frame set, the first bar's path must be exactly a 4 by 36 rounded rect whose corner
// radius 2 is half its width, and its fill the colour set before starting.
TEST_F(IndicatorTest, ARowOfBarsHasRoundedEndsAndTheFamilyCurves) {
    LineScaleIndicator scale;
    scale.setColor(Qt::red);
    scale.startAnimating();
    const auto bar = std::dynamic_pointer_cast<ui::ShapeLayer>(scale.layer().sublayers().first());
    ASSERT_NE(bar, nullptr);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, 4, 36), 2, 2);
    EXPECT_EQ(bar->path(), rounded);
    EXPECT_EQ(bar->fillColor(), QColor(Qt::red));

    LineScalePulseIndicator pulse;
    pulse.startAnimating();
    // Returns an empty list when the first sublayer's animation is missing or is not a keyframe
    // animation, so the comparisons below fail instead of dereferencing null.
    const auto curveOf = [](const LBIndicator& indicator) {
        const auto* animation = dynamic_cast<const ui::KeyframeAnimation*>(
            indicator.layer().sublayers().first()->animation(QStringLiteral("animation")));
        return animation != nullptr ? animation->timingFunctions() : QList<ui::TimingFunction>();
    };
    // Both keyframe segments of each figure must use the same cubic curve, given by its control
    // points.
    EXPECT_EQ(curveOf(scale), QList<ui::TimingFunction>(2, ui::TimingFunction(0.2f, 0.68f, 0.18f, 1.08f)));
    EXPECT_EQ(curveOf(pulse), QList<ui::TimingFunction>(2, ui::TimingFunction(0.85f, 0.25f, 0.37f, 0.85f)));
}

TEST_F(IndicatorTest, EachSpinFadeBarLiesAlongItsRadius) {
    LineSpinFadeLoader loader;
    loader.startAnimating();
    const auto& containers = loader.layer().sublayers();
    ASSERT_EQ(containers.size(), 8);
    for (int i : {0, 2}) {
        QTransform along;
        // Worked: container 0 turns by pi/2 and container 2 by 2 * pi/4 + pi/2 = pi.
        along.rotateRadians(i * std::numbers::pi / 4 + std::numbers::pi / 2);
        EXPECT_EQ(containers[i]->sublayerTransform(), along) << i;
    }
    const auto& bars = containers[0]->sublayers();
    ASSERT_EQ(bars.size(), 1);
    // The 5.6-point bar is centred across its container and runs its full height.
    expectNear(bars.first()->frame(), QRectF((barSide - 5.6) / 2, 0, 5.6, barSide));
}

TEST_F(IndicatorTest, StartsOnceAndStopsByThrowingTheFigureAway) {
    BallPulseIndicator indicator;
    // Default radius 18 gives the 36-point figure that the other tests assume.
    EXPECT_EQ(indicator.radius(), 18);
    EXPECT_EQ(indicator.color(), ui::SystemColor::lightGray());
    EXPECT_FALSE(indicator.isAnimating());

    indicator.startAnimating();
    mediaClock().advance(1);
    // This second start, a second later, must not rebuild the figure: the first ball's begin time
    // stays kStart + 0.12.
    indicator.startAnimating();
    EXPECT_TRUE(indicator.isAnimating());
    EXPECT_FALSE(indicator.isHidden());
    ASSERT_EQ(indicator.layer().sublayers().size(), 3);
    EXPECT_EQ(indicator.layer().sublayers().first()->animation(QStringLiteral("animation"))->beginTime(),
              kStart + 0.12);

    // A sublayer the indicator did not make must also be gone after the stop, so stopping clears
    // every sublayer.
    indicator.layer().addSublayer(std::make_shared<ui::Sublayer>());
    indicator.stopAnimating();
    EXPECT_FALSE(indicator.isAnimating());
    EXPECT_TRUE(indicator.isHidden());
    EXPECT_TRUE(indicator.layer().sublayers().isEmpty());

    // A restart begins a fresh cycle at the new moment.
    indicator.startAnimating();
    EXPECT_EQ(indicator.layer().sublayers().first()->animation(QStringLiteral("animation"))->beginTime(),
              kStart + 1 + 0.12);
}

TEST_F(IndicatorTest, TheFigureFollowsTheRadiusAndOverflowsASmallViewEvenly) {
    BallBeatIndicator indicator;
    // Worked: radius 12 makes a 24-point figure in a 20-point view, so it starts at (20 - 24) / 2
    // = -2; gaps stay 2 points, so each ball is (24 - 4) / 3 = 20/3 and its top is (20 - 20/3) /
    // 2.
    indicator.setFrame(QRectF(0, 0, 20, 20));
    indicator.setRadius(12);
    indicator.startAnimating();
    // A 24-point figure: balls of 20/3 starting 2 points left of the view.
    expectNear(indicator.layer().sublayers().first()->frame(),
               QRectF(-2, (20 - 20 * third) / 2, 20 * third, 20 * third));
}

}  // namespace varnoli::indicator_figure_test
