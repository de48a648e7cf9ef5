/*
 * Holds a layer's corner, border, shadow, opacity and compositing settings. Each setter clamps its
 * value where it has a range, stores it and calls changed(), which runs onChange_ when one is set.
 * shape() builds the outline used for masking, rounding only the corners selected in
 * maskedCorners_.
 */
#include "ui/Layer.h"

#include <algorithm>

namespace varnoli::ui {

void Layer::changed() const {
    if (onChange_) {
        onChange_();
    }
}

void Layer::setCornerRadius(double radius) {
    cornerRadius_ = std::max(0.0, radius);
    changed();
}

void Layer::setMaskedCorners(int corners) {
    // Bits outside the four corner flags are dropped.
    maskedCorners_ = corners & AllCorners;
    changed();
}

void Layer::setMasksToBounds(bool masks) {
    masksToBounds_ = masks;
    changed();
}

void Layer::setBorderWidth(double width) {
    borderWidth_ = std::max(0.0, width);
    changed();
}

void Layer::setBorderColor(const QColor& color) {
    borderColor_ = color;
    changed();
}

void Layer::setShadowColor(const QColor& color) {
    shadowColor_ = color;
    changed();
}

void Layer::setShadowOpacity(double opacity) {
    shadowOpacity_ = std::clamp(opacity, 0.0, 1.0);
    changed();
}

void Layer::setShadowRadius(double radius) {
    shadowRadius_ = std::max(0.0, radius);
    changed();
}

void Layer::setShadowOffset(QPointF offset) {
    shadowOffset_ = offset;
    changed();
}

void Layer::setShadowPath(std::optional<QPainterPath> path) {
    shadowPath_ = std::move(path);
    changed();
}

void Layer::setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    changed();
}

void Layer::setCompositing(Compositing compositing) {
    compositing_ = compositing;
    changed();
}

QPainterPath Layer::shape(const QSizeF& size) const {
    QPainterPath path;
    const QRectF rect(QPointF(0, 0), size);
    // The radius is capped at half of each side so opposite arcs never overlap: a 20x10 rect with
    // radius 8 gets 5.
    const double radius = std::min({cornerRadius_, size.width() / 2, size.height() / 2});
    // With no radius or no corners selected the shape is the plain rectangle.
    if (radius <= 0 || maskedCorners_ == 0) {
        path.addRect(rect);
        return path;
    }
    // Each corner gets the shared radius when selected and 0 otherwise, so unselected corners stay
    // square.
    const auto r = [this, radius](Corner corner) { return (maskedCorners_ & corner) != 0 ? radius : 0.0; };
    const double tl = r(TopLeft), tr = r(TopRight), bl = r(BottomLeft), br = r(BottomRight);
    // The outline runs clockwise from the end of the top-left corner; Qt angles count
    // counter-clockwise from three o'clock, so each arc's -90 sweep turns clockwise, as the
    // top-right arc goes from 90 (top) to 0 (right).
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    if (tr > 0) {
        path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    }
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0) {
        path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    }
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0) {
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    }
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0) {
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    }
    // Closing joins the last point back to the start along the top edge.
    path.closeSubpath();
    return path;
}

}  // namespace varnoli::ui
