#pragma once

#include <QRectF>

namespace varnoli::ui {

// Insets in the order the screens give them: top, left, bottom, right.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    static constexpr EdgeInsets all(double inset) { return {inset, inset, inset, inset}; }

    QRectF inset(const QRectF& rect) const { return rect.adjusted(left, top, -right, -bottom); }
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }

    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

}  // namespace varnoli::ui
