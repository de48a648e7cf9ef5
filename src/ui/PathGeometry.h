#pragma once

#include <QPainterPath>

namespace varnoli::ui {

// An arc about `centre` from `startAngle` to `endAngle`, in radians measured
// from the positive x axis with y pointing down, so growing angles run
// clockwise on screen. `clockwise` picks the way round; two angles 2π or more
// apart give the whole circle.
QPainterPath arcPath(QPointF centre, double radius, double startAngle, double endAngle, bool clockwise);

// The stretch of `path` between two fractions of its length, 0 to 1.
QPainterPath trimmedPath(const QPainterPath& path, double start, double end);

}  // namespace varnoli::ui
