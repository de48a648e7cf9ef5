/*
 * Checks the circular loading indicator against a UiTest media clock that starts at kStart. It
 * covers the arc sublayer's shape before starting, the stroke colour that setup applies, the
 * timing of its two repeating animations, and how start and stop behave. Presentation values are
 * sampled at kStart plus an offset, so each moment in the table is seconds after startAnimating.
 */
#include "../ui/UiTest.h"

#include "common/AppColor.h"
#include "common/indicators/MaterialLoadingIndicator.h"

#include <numbers>

namespace varnoli::material_loading_indicator_test {

using ui::KeyPath;

constexpr double kStart = 100;  // UiTest's media clock

class MaterialLoadingIndicatorTest : public test::UiTest {};

// A full circle's bounding box is a square of side 2r centred on the circle, so half its width and
// half its height each give the radius; the 1e-6 tolerance absorbs floating-point error in the
// path.
void expectArc(const MaterialLoadingIndicator& indicator, QPointF centre, double radius) {
    const QRectF box = indicator.drawableLayer()->path().boundingRect();
    EXPECT_NEAR(box.center().x(), centre.x(), 1e-6);
    EXPECT_NEAR(box.center().y(), centre.y(), 1e-6);
    EXPECT_NEAR(box.width() / 2, radius, 1e-6);
    EXPECT_NEAR(box.height() / 2, radius, 1e-6);
}

TEST_F(MaterialLoadingIndicatorTest, DrawsASliverOfACircleInsideTheRadiusUntilStarted) {
    MaterialLoadingIndicator indicator;
    EXPECT_TRUE(indicator.isHidden());
    const auto& arc = indicator.drawableLayer();
    EXPECT_EQ(indicator.layer().sublayers(), QList<std::shared_ptr<ui::Sublayer>>{arc});
    EXPECT_EQ(arc->frame(), QRectF(0, 0, 36, 36));
    EXPECT_EQ(arc->lineWidth(), 3);
    EXPECT_EQ(arc->lineJoin(), Qt::RoundJoin);
    EXPECT_EQ(arc->fillColor().alpha(), 0);
    EXPECT_EQ(arc->strokeStart(), 0.99);
    EXPECT_EQ(arc->strokeEnd(), 1.0);
    // With the 36 by 36 frame and a 3-wide line the radius is 18 - 3 = 15, which keeps the whole
    // stroke inside the frame.
    expectArc(indicator, {18, 18}, 15);

    indicator.setLineWidth(5);
    EXPECT_EQ(arc->lineWidth(), 5);
    // A 5-wide line gives 18 - 5 = 13.
    expectArc(indicator, {18, 18}, 13);

    indicator.setFrame(QRectF(0, 0, 100, 50));
    indicator.layoutIfNeeded();
    EXPECT_EQ(arc->frame(), QRectF(0, 0, 100, 50));
    // The frame is now 100 by 50 but the radius stays 13, so only the centre follows the frame and
    // the radius keeps tracking the line width.
    expectArc(indicator, {50, 25}, 13);
}

TEST_F(MaterialLoadingIndicatorTest, TakesTheStrokeColourOnlyWhenSetUp) {
    MaterialLoadingIndicator indicator;
    indicator.setColor(AppColor::accent());
    // setColor alone leaves the stroke colour untouched; setup is what copies it onto the arc.
    EXPECT_NE(indicator.drawableLayer()->strokeColor(), AppColor::accent());
    indicator.setup();
    EXPECT_EQ(indicator.drawableLayer()->strokeColor(), AppColor::accent());
}

TEST_F(MaterialLoadingIndicatorTest, TurnsWhileTheDrawnStretchGrowsAndShrinks) {
    MaterialLoadingIndicator indicator;
    indicator.startAnimating();
    EXPECT_FALSE(indicator.isHidden());
    const auto& arc = *indicator.drawableLayer();
    EXPECT_EQ(arc.animationKeys(), (QStringList{"rotation", "stroke"}));
    EXPECT_EQ(arc.animation(QStringLiteral("rotation"))->repeatCount(), ui::Animation::infinity);
    EXPECT_EQ(arc.animation(QStringLiteral("stroke"))->repeatCount(), ui::Animation::infinity);

    // Rotation reaches pi/2 at 1 s and is 0 again at 4 s, so it makes one turn every 4 s and wraps
    // back to the start. The strokeEnd of 0.5 at 0.6 s recurs at 2.1 s, so the stroke cycle lasts
    // 1.5 s.
    const struct {
        double time;
        KeyPath keyPath;
        double value;
    } moments[] = {
        {1.0, KeyPath::Rotation, std::numbers::pi / 2},  // a whole turn takes 4 s
        {4.0, KeyPath::Rotation, 0},
        {0.05, KeyPath::StrokeEnd, 1},       // before the stroke starts, the model's sliver
        {0.6, KeyPath::StrokeStart, 0.125},  // half way, eased symmetrically
        {0.6, KeyPath::StrokeEnd, 0.5},
        {1.0, KeyPath::StrokeStart, 0.25},
        {1.25, KeyPath::StrokeStart, 0.62},
        {1.25, KeyPath::StrokeEnd, 1},
        {1.5 + 0.6, KeyPath::StrokeEnd, 0.5},  // the next cycle
    };
    for (const auto& [time, keyPath, value] : moments) {
        EXPECT_NEAR(arc.presentationValue(keyPath, kStart + time), value, 1e-6) << time;
    }
}

TEST_F(MaterialLoadingIndicatorTest, StartsOnceAndStopsEvenWhenNotRunning) {
    MaterialLoadingIndicator indicator;
    indicator.setHidden(false);
    // Stopping an indicator that never started still hides it.
    indicator.stopAnimating();
    EXPECT_TRUE(indicator.isHidden());
    EXPECT_FALSE(indicator.isAnimating());

    indicator.startAnimating();
    mediaClock().advance(1);
    // The second start, one second later, is ignored: the rotation keeps the begin time of the
    // first start, 100, not 101.
    indicator.startAnimating();
    EXPECT_EQ(indicator.drawableLayer()->animation(QStringLiteral("rotation"))->beginTime(), kStart);

    indicator.stopAnimating();
    EXPECT_TRUE(indicator.isHidden());
    EXPECT_FALSE(indicator.isAnimating());
    EXPECT_TRUE(indicator.drawableLayer()->animationKeys().isEmpty());
    EXPECT_EQ(indicator.layer().sublayers().size(), 1);  // the arc stays for the next start
}

}  // namespace varnoli::material_loading_indicator_test
