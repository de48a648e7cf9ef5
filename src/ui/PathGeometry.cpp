/*
 * Geometry helpers for drawing. One builds an arc from radian angles in y-down coordinates; the
 * other cuts any path between two fractions of its flattened length.
 */
#include "ui/PathGeometry.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varnoli::ui {

QPainterPath arcPath(QPointF centre, double radius, double startAngle, double endAngle, bool clockwise) {
    constexpr double kTurn = 2 * std::numbers::pi;
    double sweep = 0;
    if (std::abs(endAngle - startAngle) >= kTurn) {
        sweep = clockwise ? kTurn : -kTurn;
    } else {
        // The way round the caller asked for, less than a whole turn.
        sweep = std::fmod(endAngle - startAngle + kTurn, kTurn);
        if (!clockwise && sweep > 0) {
            sweep -= kTurn;
        }
    }
    // Qt measures degrees counter-clockwise on screen.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The start and the sweep are both negated into Qt degrees. arcMoveTo puts the current point
    // on the arc, so no line joins it from the origin.
    const double start = -startAngle * 180 / std::numbers::pi;
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, -sweep * 180 / std::numbers::pi);
    return path;
}

QPainterPath trimmedPath(const QPainterPath& path, double start, double end) {
    start = std::clamp(start, 0.0, 1.0);
    end = std::clamp(end, 0.0, 1.0);
    if (start <= 0 && end >= 1) {
        return path;
    }
    QPainterPath trimmed;
    if (end <= start) {
        return trimmed;
    }
    // Curves are flattened into polygons, and lengths are measured along these straight pieces.
    const QList<QPolygonF> pieces = path.toSubpathPolygons();
    double total = 0;
    for (const QPolygonF& piece : pieces) {
        for (qsizetype i = 1; i < piece.size(); ++i) {
            total += QLineF(piece[i - 1], piece[i]).length();
        }
    }
    const double from = start * total, to = end * total;
    double walked = 0;
    for (const QPolygonF& piece : pieces) {
        bool drawing = false;
        for (qsizetype i = 1; i < piece.size() && walked < to; ++i) {
            const QLineF segment(piece[i - 1], piece[i]);
            const double length = segment.length();
            if (walked + length > from && length > 0) {
                // Example: total 100 with fractions 0.25 to 0.5 gives 25 to 50. A first segment 40
                // long is entered at 25/40 = 0.625 and runs to its end.
                const double enter = std::max(0.0, (from - walked) / length);
                const double leave = std::min(1.0, (to - walked) / length);
                if (!drawing) {
                    trimmed.moveTo(segment.pointAt(enter));
                    drawing = true;
                }
                trimmed.lineTo(segment.pointAt(leave));
            }
            walked += length;
        }
    }
    return trimmed;
}

}  // namespace varnoli::ui
