/*
 * Paints a linear gradient over the layer's frame, with the start and end points given in the
 * frame's unit square. Each setter stores its value and calls changed(); drawContents reads all
 * four values on every paint, scales the points to the frame size and works out one gradient stop
 * per colour.
 */
#include "ui/GradientLayer.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace varnoli::ui {

void GradientLayer::setColors(QList<QColor> colors) {
    colors_ = std::move(colors);
    changed();
}

void GradientLayer::setLocations(QList<double> locations) {
    locations_ = std::move(locations);
    changed();
}

void GradientLayer::setStartPoint(QPointF point) {
    start_ = point;
    changed();
}

void GradientLayer::setEndPoint(QPointF point) {
    end_ = point;
    changed();
}

void GradientLayer::drawContents(QPainter& painter, const LayerValues&) const {
    const QSizeF size = frame().size();
    // An empty frame or an empty colour list paints nothing.
    if (size.isEmpty() || colors_.isEmpty()) {
        return;
    }
    const auto at = [&size](QPointF unit) {
        return QPointF(unit.x() * size.width(), unit.y() * size.height());
    };
    QLinearGradient fill(at(start_), at(end_));
    for (qsizetype i = 0; i < colors_.size(); ++i) {
        // The given locations are used only when there is exactly one per colour; otherwise the
        // colours are spread evenly, so three colours sit at 0, 0.5 and 1, and a lone colour sits
        // at 0.
        const double stop = locations_.size() == colors_.size()
                                ? locations_[i]
                                : (colors_.size() == 1 ? 0.0 : double(i) / double(colors_.size() - 1));
        // QGradient ignores stops outside 0 to 1, so out-of-range locations are pulled to the
        // nearest end.
        fill.setColorAt(std::clamp(stop, 0.0, 1.0), colors_[i]);
    }
    painter.fillRect(QRectF(QPointF(0, 0), size), fill);
}

}  // namespace varnoli::ui
