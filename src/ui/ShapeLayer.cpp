/*
 * Stores a shape layer's path and drawing style; each setter calls changed(). Drawing fills the
 * path and then strokes the stretch between the shown stroke fractions. Only the stroke fractions
 * are added to the model values, and drawing reads them from shown rather than from the fields.
 */
#include "ui/ShapeLayer.h"

#include "ui/PathGeometry.h"

#include <QPainter>

#include <algorithm>

namespace varnoli::ui {

namespace {

// Invalid colours and fully transparent ones skip their drawing pass.
bool draws(const QColor& color) {
    return color.isValid() && color.alpha() > 0;
}

}  // namespace

void ShapeLayer::setPath(const QPainterPath& path) {
    path_ = path;
    changed();
}

void ShapeLayer::setFillColor(const QColor& color) {
    fillColor_ = color;
    changed();
}

void ShapeLayer::setStrokeColor(const QColor& color) {
    strokeColor_ = color;
    changed();
}

void ShapeLayer::setLineWidth(double width) {
    // Negative widths become zero, which turns the stroke off.
    lineWidth_ = std::max(0.0, width);
    changed();
}

void ShapeLayer::setLineCap(Qt::PenCapStyle cap) {
    lineCap_ = cap;
    changed();
}

void ShapeLayer::setLineJoin(Qt::PenJoinStyle join) {
    lineJoin_ = join;
    changed();
}

void ShapeLayer::setStrokeStart(double fraction) {
    strokeStart_ = fraction;
    changed();
}

void ShapeLayer::setStrokeEnd(double fraction) {
    strokeEnd_ = fraction;
    changed();
}

LayerValues ShapeLayer::modelValues() const {
    LayerValues values = Sublayer::modelValues();
    values.strokeStart = strokeStart_;
    values.strokeEnd = strokeEnd_;
    return values;
}

void ShapeLayer::drawContents(QPainter& painter, const LayerValues& shown) const {
    if (draws(fillColor_)) {
        painter.fillPath(path_, fillColor_);
    }
    if (draws(strokeColor_) && lineWidth_ > 0) {
        painter.setPen(QPen(strokeColor_, lineWidth_, Qt::SolidLine, lineCap_, lineJoin_));
        // No brush, so the stroke pass does not fill the path a second time.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(trimmedPath(path_, shown.strokeStart, shown.strokeEnd));
    }
}

}  // namespace varnoli::ui
