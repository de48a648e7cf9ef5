/*
 * Tests the path helpers arcPath and trimmedPath against parameter tables, and the sublayer tree,
 * where sublayers are shared_ptr-owned, move between hosts and outlive the view that held them.
 * Arc checks allow 0.01 because arcs come out as Bézier curves, while trims of a straight-sided
 * rectangle are checked to 1e-9.
 */
#include "UiTest.h"

#include "ui/GradientLayer.h"
#include "ui/Layer.h"
#include "ui/PathGeometry.h"
#include "ui/ShapeLayer.h"
#include "ui/View.h"

#include <numbers>

namespace varnoli::ui::sublayer_test {

constexpr double kPi = std::numbers::pi;

// Checks each coordinate separately so a failure names the axis that is off.
void expectNear(QPointF actual, QPointF expected, double tolerance) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

// The angles are in radians. start and middle are the points expected at 0% and 50% of the path,
// and length is its expected length.
struct Arc {
    const char* name;
    double startAngle;
    double endAngle;
    bool clockwise;
    QPointF start;
    QPointF middle;
    double length;

    friend void PrintTo(const Arc& c, std::ostream* os) { *os << c.name; }
};

class ArcPathTest : public ::testing::TestWithParam<Arc> {};

// A radius of 10 about the origin; y points down, so clockwise runs from the
// right side to the bottom.
TEST_P(ArcPathTest, RunsTheWayRoundItIsAsked) {
    const Arc& arc = GetParam();
    const QPainterPath path = arcPath(QPointF(0, 0), 10, arc.startAngle, arc.endAngle, arc.clockwise);
    // Qt draws arcs as Bézier curves, close to the circle but not on it.
    expectNear(path.pointAtPercent(0), arc.start, 0.01);
    expectNear(path.pointAtPercent(0.5), arc.middle, 0.01);
    // The length may be off by 0.5% of itself.
    EXPECT_NEAR(path.length(), arc.length, arc.length * 0.005);
}

// About 7.07: the x and y of a point at 45° on a circle of radius 10.
const double kDiagonal = 10 / std::numbers::sqrt2;

// Worked cases on radius 10. A clockwise quarter is 10·π/2 = 5π long. From 0 to π/2
// counter-clockwise goes the long way, three quarters, 15π, with its middle at 225°. The gap cases
// start at 120°, which is (-5, 8.66), run 300°, which is 10·(2π − π/3), and pass the top (0,-10)
// halfway.
INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcPathTest,
    ::testing::Values(Arc{"quarterClockwise", 0, kPi / 2, true, QPointF(10, 0), QPointF(kDiagonal, kDiagonal),
                          5 * kPi},
                      Arc{"threeQuartersBack", 0, kPi / 2, false, QPointF(10, 0),
                          QPointF(-kDiagonal, -kDiagonal), 15 * kPi},
                      Arc{"wholeClockwise", 0, 2 * kPi, true, QPointF(10, 0), QPointF(-10, 0), 20 * kPi},
                      Arc{"wholeBack", 0, 2 * kPi, false, QPointF(10, 0), QPointF(-10, 0), 20 * kPi},
                      // A ring with a 60° gap centred at the bottom, drawn either way.
                      Arc{"gapBelowClockwise", kPi / 2 + kPi / 6, 2.5 * kPi - kPi / 6, true,
                          QPointF(-5, 10 * std::sqrt(0.75)), QPointF(0, -10), 10 * (2 * kPi - kPi / 3)},
                      Arc{"gapBelowBack", 2.5 * kPi - kPi / 6, kPi / 2 + kPi / 6, false,
                          QPointF(5, 10 * std::sqrt(0.75)), QPointF(0, -10), 10 * (2 * kPi - kPi / 3)}),
    test::CaseName());

// start and end are fractions of the outline's length. from and to are the expected end points of
// what remains.
struct Trim {
    const char* name;
    double start;
    double end;
    QPointF from;
    QPointF to;
    double length;

    friend void PrintTo(const Trim& c, std::ostream* os) { *os << c.name; }
};

class TrimmedPathTest : public ::testing::TestWithParam<Trim> {};

// A 10 × 30 rectangle walked from its top left: 10 right, 30 down, 10 left, 30 up.
TEST_P(TrimmedPathTest, KeepsTheStretchBetweenTwoFractionsOfTheLength) {
    QPainterPath outline;
    // The perimeter is 80. For example, 0.0625·80 = 5 to 0.25·80 = 20 runs from (5,0) round the
    // corner at (10,0) to (10,10), 15 long.
    outline.addRect(QRectF(0, 0, 10, 30));
    const Trim& trim = GetParam();
    const QPainterPath trimmed = trimmedPath(outline, trim.start, trim.end);
    EXPECT_NEAR(trimmed.length(), trim.length, 1e-9);
    // Points are only checked when something remains; an empty result has no meaningful end
    // points.
    if (trim.length > 0) {
        expectNear(trimmed.pointAtPercent(0), trim.from, 1e-9);
        expectNear(trimmed.pointAtPercent(1), trim.to, 1e-9);
    }
}

// "clamped" expects a start of -1 to act like 0. "endBeforeStart" expects an empty path.
INSTANTIATE_TEST_SUITE_P(Stretches, TrimmedPathTest,
                         ::testing::Values(Trim{"whole", 0, 1, QPointF(0, 0), QPointF(0, 0), 80},
                                           Trim{"firstSide", 0, 0.125, QPointF(0, 0), QPointF(10, 0), 10},
                                           Trim{"acrossACorner", 0.0625, 0.25, QPointF(5, 0), QPointF(10, 10),
                                                15},
                                           Trim{"lastHalf", 0.5, 1, QPointF(10, 30), QPointF(0, 0), 40},
                                           Trim{"clamped", -1, 0.125, QPointF(0, 0), QPointF(10, 0), 10},
                                           Trim{"endBeforeStart", 0.8, 0.2, {}, {}, 0}),
                         test::CaseName());

TEST(SublayerTreeTest, ASublayerLivesInOneHostAtATime) {
    int changes = 0;
    // The root layer takes a callback, counted here, for changes it is told about.
    Layer root([&changes] { ++changes; });
    auto gradient = std::make_shared<GradientLayer>();
    auto container = std::make_shared<Sublayer>();
    auto bar = std::make_shared<ShapeLayer>();
    root.addSublayer(gradient);
    root.addSublayer(container);
    container->addSublayer(bar);
    using Sublayers = QList<std::shared_ptr<Sublayer>>;
    root.insertSublayer(bar, 0);  // moves it out of the container
    EXPECT_TRUE(container->sublayers().isEmpty());
    // Insert at 0 puts bar ahead of the existing two.
    EXPECT_EQ(root.sublayers(), (Sublayers{bar, gradient, container}));
    // Index 2 counts after bar has left index 0, leaving {gradient, container}, so bar goes to the
    // end.
    root.insertSublayer(bar, 2);
    EXPECT_EQ(root.sublayers(), (Sublayers{gradient, container, bar}));

    root.removeAllSublayers();
    EXPECT_TRUE(root.sublayers().isEmpty());
    const int before = changes;
    bar->setStrokeEnd(0.5);  // no longer anyone's: nobody is told
    EXPECT_EQ(changes, before);
}

TEST(SublayerTreeTest, ASublayerOutlivesItsView) {
    // Held by the test, so it survives the scope below that destroys its view.
    auto gradient = std::make_shared<GradientLayer>();
    {
        View view;
        view.layer().addSublayer(gradient);
        gradient->setColors({Qt::red, Qt::blue});
    }
    gradient->setFrame(QRectF(0, 0, 10, 10));
    auto view = std::make_unique<View>();
    // The same layer can then be inserted into a new view's layer after its old view is gone.
    view->layer().insertSublayer(gradient, 0);
    EXPECT_EQ(view->layer().sublayers().size(), 1);
}

}  // namespace varnoli::ui::sublayer_test
