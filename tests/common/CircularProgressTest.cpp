/*
 * Drives a 100 by 100 progress ring through its public setters and reads back its layers, labels
 * and animations. It checks the shown percent, the animated stroke end, the arc's geometry, title
 * placement and raw-value conversion. The fixture lays the ring out once in its constructor, and a
 * test that changes the frame, orientation or title asks for layout again before reading frames.
 * Time moves only through the test's media clock, so the shown value can be read at chosen points
 * of an animation. One test swaps in an animator that notes each spring it is asked for.
 */
#include "common/CircularProgress.h"

#include "common/AppColor.h"

#include "../ui/UiTest.h"

#include "ui/Label.h"
#include "ui/ShapeLayer.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace varnoli {
namespace {

using ui::KeyPath;

// Radians per degree, for turning atan2's result into degrees.
constexpr double kDegree = std::numbers::pi / 180;

class CircularProgressTest : public test::UiTest {
protected:
    CircularProgressTest() {
        ring.setFrame(QRectF(0, 0, 100, 100));
        ring.layoutIfNeeded();
    }

    QString percent() const { return ring.percentLabel().text(); }
    // The stroke end as drawn, which lags the model value while an animation runs.
    double shownEnd() const { return ring.progressShape()->presentationValue(KeyPath::StrokeEnd); }
    const ui::Animation* running() const {
        return ring.progressShape()->animation(QStringLiteral("strokeEnd"));
    }

    // Where a point of the arc's path lies in the view, with the layer's turn applied.
    QPointF onScreen(QPointF point) const {
        const auto& layer = *ring.progressShape();
        return layer.placement(layer.modelValues()).map(point);
    }

    CircularProgress ring;
};

// The starting label keeps one decimal, "10.0%", while values set later drop it, as "100%" and
// "46%" show.
TEST_F(CircularProgressTest, StartsAtATenthWithItsDefaults) {
    EXPECT_EQ(percent(), "10.0%");
    EXPECT_DOUBLE_EQ(ring.progress(), 0.1);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(ring.progressShapeColor(), AppColor::accent());
    EXPECT_EQ(ring.backgroundShape()->strokeColor(), QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0.5f));
    EXPECT_EQ(ring.backgroundShape()->lineWidth(), 4);
    EXPECT_EQ(ring.backgroundShape()->lineCap(), Qt::RoundCap);
    EXPECT_EQ(ring.progressShape()->fillColor().alpha(), 0);
}

// A value above one is dropped, not clamped: the label, the progress and the animation all stay as
// they were.
TEST_F(CircularProgressTest, IgnoresAValueAboveOneAndFillsAtOne) {
    ring.setProgress(1.2, true);
    EXPECT_EQ(percent(), "10.0%");
    EXPECT_DOUBLE_EQ(ring.progress(), 0.1);
    EXPECT_EQ(running(), nullptr);

    ring.setProgress(1.0, true);
    EXPECT_EQ(percent(), "100%");
    EXPECT_DOUBLE_EQ(ring.progress(), 1.0);
    // Without a format set, the label rounds to a whole percent: 0.456 shows as 46%.
    ring.setProgress(0.456, false);
    EXPECT_EQ(percent(), "46%");
}

TEST_F(CircularProgressTest, AnimatesOverTheDistanceFromWhatIsOnScreen) {
    ring.setProgress(0.2, false);
    ring.setProgress(0.7, true);
    ASSERT_NE(running(), nullptr);
    EXPECT_DOUBLE_EQ(running()->duration(), 1.0);
    EXPECT_DOUBLE_EQ(shownEnd(), 0.2);

    mediaClock().advance(0.5);
    // Half the duration in, the end sits at 0.45, midway between 0.2 and 0.7.
    EXPECT_NEAR(shownEnd(), 0.45, 1e-9);
    // A new value mid-way continues from the arc as shown, not from 0.7.
    ring.setProgress(0.9, true);
    EXPECT_NEAR(shownEnd(), 0.45, 1e-9);
    // From the shown 0.45 to 0.9 is 0.45 of the ring, so 0.45 × 2 = 0.9 s.
    EXPECT_NEAR(running()->duration(), 0.9, 1e-9);
    // Only one stroke-end animation remains, since the new one takes the old one's key.
    EXPECT_EQ(ring.progressShape()->animationKeys(), QStringList{"strokeEnd"});

    mediaClock().advance(0.9);
    EXPECT_DOUBLE_EQ(shownEnd(), 0.9);
    ring.setProgress(1.0, false);
    ring.setProgress(0.0, true);
    // A full turn down from 1.0 to 0.0 takes 2.0 s, while the label already reads the target.
    EXPECT_DOUBLE_EQ(running()->duration(), 2.0);
    EXPECT_EQ(percent(), "0%");
}

TEST_F(CircularProgressTest, LeavesTheGapAboutTheStartSideAndGrowsClockwise) {
    ring.setSpaceDegree(30);
    // The angle on screen (clockwise from the right) of the point at a
    // fraction of the arc; the path's curves place it within a degree.
    const auto angleAt = [this](double fraction) {
        const QPointF offset =
            onScreen(ring.progressShape()->path().pointAtPercent(fraction)) - QPointF(50, 50);
        EXPECT_NEAR(std::hypot(offset.x(), offset.y()), 48, 0.1);  // half the bounds less half the line
        // std::remainder folds the angle into -180 to 180 so that ends near straight up compare
        // cleanly.
        return std::remainder(std::atan2(offset.y(), offset.x()) / kDegree, 360.0);
    };
    // Top: from 30 degrees clockwise of straight up, round to 30 degrees short of it.
    EXPECT_NEAR(angleAt(0), -60, 1);
    // A 30 degree gap leaves 300 degrees of arc, and a quarter of that is 75.
    EXPECT_NEAR(angleAt(0.25), -60 + 75, 1);
    EXPECT_NEAR(angleAt(1), -120, 1);

    // Counter-clockwise, the arc starts on the other side of the gap and runs the other way; at a
    // quarter it wraps past -180, hence the remainder in the next check.
    ring.setClockwise(false);
    EXPECT_NEAR(angleAt(0), -120, 1);
    EXPECT_NEAR(std::remainder(angleAt(0.25) - (-120 - 75), 360.0), 0, 1);
}

// With an inset of 1, the arc's line is the track's 4 less 1; because both layers share one path
// and transform, the arc lies on the track.
TEST_F(CircularProgressTest, TrackAndArcShareOnePathWithTheArcInsetThinner) {
    ring.setInset(1);
    EXPECT_EQ(ring.backgroundShape()->lineWidth(), 4);
    EXPECT_EQ(ring.progressShape()->lineWidth(), 3);
    EXPECT_EQ(ring.backgroundShape()->path(), ring.progressShape()->path());
    EXPECT_EQ(ring.backgroundShape()->transform(), ring.progressShape()->transform());
}

TEST_F(CircularProgressTest, DrawsACircleSizedByTheWidthCentredInWideBounds) {
    // In 100 by 50 bounds, the circle is still 96 across, the width less the 4-wide line, and is
    // centred at 50,25, so it runs past the top and bottom.
    ring.setFrame(QRectF(0, 0, 100, 50));
    ring.layoutIfNeeded();
    const QRectF box = ring.progressShape()->path().boundingRect();
    EXPECT_NEAR(box.width(), 96, 1e-6);
    EXPECT_NEAR(box.height(), 96, 1e-6);
    EXPECT_NEAR(box.center().x(), 50, 1e-6);
    EXPECT_NEAR(box.center().y(), 25, 1e-6);
}

// The frame is checked even when the title is hidden: left and right leave it at y 50, the same as
// bottom, and top puts it at y 0.
TEST_F(CircularProgressTest, ShowsTheTitleOnlyAboveOrBelowTheRing) {
    ring.setTitle(QStringLiteral("Saving"));
    const struct {
        CircularProgress::Orientation orientation;
        bool shown;
        double titleY;
    } cases[] = {
        {CircularProgress::Orientation::left, false, 50},
        {CircularProgress::Orientation::top, true, 0},
        {CircularProgress::Orientation::right, false, 50},
        {CircularProgress::Orientation::bottom, true, 50},
    };
    for (const auto& c : cases) {
        ring.setOrientation(c.orientation);
        // Layout is asked for explicitly before reading the frame, so the check sees the
        // orientation just set.
        ring.setNeedsLayout();
        ring.layoutIfNeeded();
        EXPECT_EQ(ring.titleLabel()->isHidden(), !c.shown) << int(c.orientation);
        EXPECT_EQ(ring.titleLabel()->frame(), QRectF(0, c.titleY, 100, 42)) << int(c.orientation);
        EXPECT_EQ(ring.titleLabel()->text(), "Saving");
    }
}

// Runs animations at once and notes each spring asked for, with its duration.
class SpringNotingAnimator : public ui::InstantAnimator {
public:
    using ui::InstantAnimator::animate;
    // Notes the duration and damping, then passes the call on to the instant animator so the
    // changes still apply at once.
    void animate(Duration duration, Duration delay, Spring spring, std::function<void()> changes,
                 Completion completion) override {
        springs.emplace_back(duration, spring.damping);
        ui::InstantAnimator::animate(duration, delay, spring, std::move(changes), std::move(completion));
    }
    std::vector<std::pair<Duration, double>> springs;
};

TEST_F(CircularProgressTest, TheTitleSpringsIntoItsSlotBarelyBouncing) {
    // The noting animator is installed only for this test's scope.
    ScopedService<ui::Animator> slot{std::make_unique<SpringNotingAnimator>()};
    const auto& noted = static_cast<const SpringNotingAnimator&>(*slot);
    // A fresh layout pass after installing the animator is what moves the title, and it asks for
    // exactly one spring: 300 ms with damping 0.9.
    ring.setNeedsLayout();
    ring.layoutIfNeeded();
    using Spring = std::pair<ui::Animator::Duration, double>;
    EXPECT_EQ(noted.springs, std::vector<Spring>{Spring(std::chrono::milliseconds(300), 0.9)});
    EXPECT_EQ(ring.titleLabel()->frame(), QRectF(0, 0, 100, 42));
}

// Raw values map in order: line caps run 0 to 2, with round at 0 and square at 2, and orientations
// run 0 to 3, with top at 1 and bottom at 3; one step outside either end gives nullopt.
TEST(CircularProgressCases, ComeFromRawValuesWithinTheirRangeOnly) {
    using LineCap = CircularProgress::LineCap;
    using Orientation = CircularProgress::Orientation;
    EXPECT_EQ(CircularProgress::lineCapFromRawValue(0), LineCap::round);
    EXPECT_EQ(CircularProgress::lineCapFromRawValue(2), LineCap::square);
    EXPECT_EQ(CircularProgress::orientationFromRawValue(1), Orientation::top);
    EXPECT_EQ(CircularProgress::orientationFromRawValue(3), Orientation::bottom);
    for (const int outside : {-1, 4}) {
        EXPECT_EQ(CircularProgress::orientationFromRawValue(outside), std::nullopt) << outside;
    }
    for (const int outside : {-1, 3}) {
        EXPECT_EQ(CircularProgress::lineCapFromRawValue(outside), std::nullopt) << outside;
    }
}

TEST_F(CircularProgressTest, WritingProgressMovesTheArcButNotTheText) {
    // Without the animate flag, this setter changes the value and the arc but leaves the label
    // until a format is set.
    ring.setProgress(0.5);
    EXPECT_DOUBLE_EQ(ring.progress(), 0.5);
    EXPECT_EQ(percent(), "10.0%");
    EXPECT_EQ(running(), nullptr);
    // With "%.1f%%", the label is formatted from the 0.5 just written, giving "50.0%".
    ring.setPercentLabelFormat(QStringLiteral("%.1f%%"));
    EXPECT_EQ(percent(), "50.0%");
    // A format that would read anything but one number falls back to the default.
    for (const char* unsafe : {"%s", "%.1f of %d", "done"}) {
        ring.setPercentLabelFormat(QString::fromUtf8(unsafe));
        EXPECT_EQ(percent(), "50%") << unsafe;
    }
}

}  // namespace
}  // namespace varnoli
