/*
 * Geometry and animation helpers that the indicators share: ball and bar layer builders, placement
 * in a row or on a ring inside a box centred in the bounds, and keyframe and group animations.
 * addAnimated positions each element, sets the shared animation's start to that element's offset
 * and adds it to the host. All elements in one call share one start time, so their offsets only
 * count relative to each other.
 */
#include "common/indicators/IndicatorFigure.h"

#include "ui/MediaClock.h"
#include "ui/PathGeometry.h"

#include <cmath>
#include <numbers>

namespace varnoli::figure {

QPointF centredOrigin(const QRectF& bounds, QSizeF size) {
    // Negative when the box is larger than the bounds, so the figure spills over equally on both
    // sides.
    return {(bounds.width() - size.width()) / 2, (bounds.height() - size.height()) / 2};
}

double ringAngle(int index) {
    return index * std::numbers::pi / 4;
}

QPointF ringPlace(QPointF origin, double width, double side, int index) {
    // The radius leaves room for the element, and the +1 moves the circle from centre-based to
    // top-left coordinates, so elements stay inside the box. For example, width 72 and side 16
    // give radius 28, and index 0 lands at origin+(56, 28).
    const double radius = width / 2 - side / 2;
    const double angle = ringAngle(index);
    return {origin.x() + radius * (std::cos(angle) + 1), origin.y() + radius * (std::sin(angle) + 1)};
}

std::shared_ptr<ui::ShapeLayer> makeBall(double diameter, const QColor& color) {
    auto ball = std::make_shared<ui::ShapeLayer>();
    const double half = diameter / 2;
    // A full circle inscribed in the layer's diameter-sized square.
    ball->setPath(ui::arcPath(QPointF(half, half), half, 0, 2 * std::numbers::pi, false));
    ball->setFillColor(color);
    ball->setFrame(QRectF(0, 0, diameter, diameter));
    return ball;
}

std::shared_ptr<ui::ShapeLayer> makeBar(QSizeF size, const QColor& color) {
    auto bar = std::make_shared<ui::ShapeLayer>();
    // A corner radius of half the width makes both ends fully round.
    const double corner = size.width() / 2;
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), corner, corner);
    bar->setPath(path);
    bar->setFillColor(color);
    bar->setFrame(QRectF(QPointF(0, 0), size));
    return bar;
}

ui::KeyframeAnimation keyframes(ui::KeyPath keyPath, QList<double> keyTimes, QList<double> values,
                                const ui::TimingFunction& timing, double duration) {
    ui::KeyframeAnimation animation(keyPath);
    // There is one timing function per segment between values, so n values get n−1 segments that
    // all use the same curve.
    animation.setTimingFunctions(QList<ui::TimingFunction>(values.size() - 1, timing));
    animation.setKeyTimes(std::move(keyTimes));
    animation.setValues(std::move(values));
    animation.setDuration(duration);
    return animation;
}

ui::AnimationGroup shrinkAndFade(double scale, double opacity, double duration) {
    const QList<double> keyTimes{0, 0.5, 1};
    ui::AnimationGroup group;
    group.addAnimation(
        keyframes(ui::KeyPath::Scale, keyTimes, {1, scale, 1}, ui::TimingFunction::linear(), duration));
    group.addAnimation(
        keyframes(ui::KeyPath::Opacity, keyTimes, {1, opacity, 1}, ui::TimingFunction::linear(), duration));
    group.setTimingFunction(ui::TimingFunction::linear());
    group.setDuration(duration);
    return group;
}

double ballRowDiameter(QSizeF size) {
    // Three balls with two 2-point gaps fill the width; for example, width 40 gives a diameter of
    // 12.
    return (size.width() - 4) / 3;
}

QList<Element> ballRow(const QRectF& bounds, QSizeF size, const QColor& color,
                       const std::array<double, 3>& offsets) {
    const double diameter = ballRowDiameter(size);
    const double x = centredOrigin(bounds, size).x();
    // Centred vertically in the bounds themselves, not in the box.
    const double y = (bounds.height() - diameter) / 2;
    QList<Element> balls;
    for (int i = 0; i < 3; ++i) {
        // Each ball starts one diameter plus the 2-point gap after the previous one: x, x+14 and
        // x+28 for diameter 12.
        balls.append({makeBall(diameter, color), QPointF(x + i * (diameter + 2), y), offsets[i]});
    }
    return balls;
}

void addLineScale(ui::SublayerHost& host, const QRectF& bounds, QSizeF size, const QColor& color,
                  const ui::TimingFunction& curve, const std::array<double, 5>& offsets) {
    // Five bars with four equal gaps take up nine widths, so bar i starts 2·i widths from the
    // origin.
    const double width = size.width() / 9;
    const QPointF origin = centredOrigin(bounds, size);
    QList<Element> bars;
    for (int i = 0; i < 5; ++i) {
        bars.append(
            {makeBar(QSizeF(width, size.height()), color), origin + QPointF(2 * width * i, 0), offsets[i]});
    }
    // The bars squash vertically to 40% and back over 1.0, and `curve` sets the easing of each
    // segment.
    auto animation = keyframes(ui::KeyPath::ScaleY, {0, 0.5, 1}, {1, 0.4, 1}, curve, 1.0);
    addAnimated(host, animation, bars);
}

ui::TimingFunction singlePrecisionCurve(float x1, float y1, float x2, float y2) {
    // Widened from float, so the control points keep single-precision rounding; for example, 0.2f
    // becomes 0.2000000029….
    return {double(x1), double(y1), double(x2), double(y2)};
}

void addAnimated(ui::SublayerHost& host, ui::Animation& animation, const QList<Element>& elements) {
    const double start = ui::currentMediaTime();
    animation.setRepeatCount(kRepeatCount);
    // Leaves the animation on the layer when it ends instead of removing it.
    animation.setRemovedOnCompletion(false);
    for (const Element& element : elements) {
        // Moves the layer to its place while keeping the size the builder gave it.
        element.layer->setFrame(QRectF(element.origin, element.layer->frame().size()));
        // The begin time is set just before each add, so each element starts at start plus its own
        // offset.
        animation.setBeginTime(start + element.offset);
        element.layer->addAnimation(animation, QStringLiteral("animation"));
        host.addSublayer(element.layer);
    }
}

}  // namespace varnoli::figure
