/*
 * Keeps one arc shape layer in the view's layer, sized to the bounds and traced as a full circle
 * inset by the line width. A start adds a rotation and a repeating group of stroke animations to
 * that layer; a stop removes them and hides the view, and the layer stays.
 */
#include "common/indicators/MaterialLoadingIndicator.h"

#include "ui/PathGeometry.h"

#include <numbers>

namespace varnoli {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// One eased change of a stroke property from `from` to `to`, starting `beginTime` seconds into its
// group.
ui::BasicAnimation stroke(ui::KeyPath keyPath, double beginTime, double from, double to, double duration) {
    ui::BasicAnimation animation(keyPath);
    animation.setBeginTime(beginTime);
    animation.setFromValue(from);
    animation.setToValue(to);
    animation.setDuration(duration);
    animation.setTimingFunction(ui::TimingFunction::easeInEaseOut());
    return animation;
}

}  // namespace

MaterialLoadingIndicator::MaterialLoadingIndicator(QWidget* parent) : LBIndicator(parent) {
    setup();
}

void MaterialLoadingIndicator::setup() {
    setHidden(true);
    layer().addSublayer(drawableLayer_);
    drawableLayer_->setStrokeColor(color());
    drawableLayer_->setLineWidth(lineWidth_);
    drawableLayer_->setFillColor(Qt::transparent);
    drawableLayer_->setLineJoin(Qt::RoundJoin);
    // Only a sliver of the circle shows until the animations run.
    drawableLayer_->setStrokeStart(0.99);
    drawableLayer_->setStrokeEnd(1.0);
    layoutArcLayer();
}

void MaterialLoadingIndicator::setLineWidth(double width) {
    lineWidth_ = width;
    updatePath();
}

void MaterialLoadingIndicator::updatePath() {
    drawableLayer_->setLineWidth(lineWidth_);
    // The circle's radius is the indicator radius less the line width, 18 - 3 = 15 by default, so
    // the 3-point stroke stays inside the 36-point frame.
    drawableLayer_->setPath(ui::arcPath(bounds().center(), radius() - lineWidth_, 0, kTurn, true));
}

void MaterialLoadingIndicator::layoutArcLayer() {
    drawableLayer_->setFrame(bounds());
    updatePath();
}

void MaterialLoadingIndicator::layoutSubviews() {
    // The arc is laid out again on every layout, so a frame change re-centres the circle.
    layoutArcLayer();
}

void MaterialLoadingIndicator::stopAnimating() {
    drawableLayer_->removeAllAnimations();
    // The base stop is not called: it would remove the view's own sublayers, the arc layer among
    // them.
    setAnimating(false);
    setHidden(true);
}

void MaterialLoadingIndicator::setUpAnimation(ui::Layer&, QSizeF) {
    addArcAnimations(*drawableLayer_);
}

void MaterialLoadingIndicator::addArcAnimations(ui::Sublayer& layer) {
    layer.removeAllAnimations();

    // One full turn every 4 seconds, repeated without end and kept after it completes.
    ui::BasicAnimation rotation(ui::KeyPath::Rotation);
    rotation.setFromValue(0);
    rotation.setToValue(kTurn);
    rotation.setDuration(4.0);
    rotation.setRepeatCount(ui::Animation::infinity);
    rotation.setRemovedOnCompletion(false);

    // The drawn stretch grows to three quarters of the circle, then its tail
    // catches up with its head.
    ui::AnimationGroup strokes;
    // In each 1.5-second cycle the stretch grows from nothing to run from 0.25 to 1 between 0.1
    // and 1.1 seconds, then between 1.0 and 1.5 seconds its start moves to 0.99 while its end
    // stays at 1, leaving a sliver.
    strokes.addAnimation(stroke(ui::KeyPath::StrokeStart, 0.1, 0, 0.25, 1.0));
    strokes.addAnimation(stroke(ui::KeyPath::StrokeEnd, 0.1, 0, 1, 1.0));
    strokes.addAnimation(stroke(ui::KeyPath::StrokeStart, 1.0, 0.25, 0.99, 0.5));
    strokes.addAnimation(stroke(ui::KeyPath::StrokeEnd, 1.0, 1, 1, 0.5));
    strokes.setDuration(1.5);
    strokes.setRepeatCount(ui::Animation::infinity);
    strokes.setRemovedOnCompletion(false);

    layer.addAnimation(rotation, QStringLiteral("rotation"));
    layer.addAnimation(strokes, QStringLiteral("stroke"));
}

}  // namespace varnoli
