#pragma once

#include "ui/Sublayer.h"

#include <QColor>
#include <QPointF>

namespace varnoli::ui {

// A linear gradient filling its frame. Points are in the unit square of the
// frame.
class GradientLayer : public Sublayer {
public:
    QList<QColor> colors() const { return colors_; }
    void setColors(QList<QColor> colors);
    // Stops from 0 to 1, one per colour; empty spreads the colours evenly.
    QList<double> locations() const { return locations_; }
    void setLocations(QList<double> locations);
    QPointF startPoint() const { return start_; }
    void setStartPoint(QPointF point);
    QPointF endPoint() const { return end_; }
    void setEndPoint(QPointF point);

    void drawContents(QPainter& painter, const LayerValues& shown) const override;

private:
    QList<QColor> colors_;
    QList<double> locations_;
    QPointF start_{0.5, 0.0};
    QPointF end_{0.5, 1.0};
};

}  // namespace varnoli::ui
