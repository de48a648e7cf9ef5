/*
 * Gets and sets LayerValues fields by KeyPath, and combines the scale, turn and vertical shift
 * into one QTransform.
 */
#include "ui/LayerValues.h"

namespace varnoli::ui {

double LayerValues::value(KeyPath keyPath) const {
    switch (keyPath) {
        case KeyPath::Opacity:
            return opacity;
        case KeyPath::StrokeStart:
            return strokeStart;
        case KeyPath::StrokeEnd:
            return strokeEnd;
        case KeyPath::Rotation:
            return rotation;
        case KeyPath::Scale:
            // Scale reads scaleX only, so after setValue(ScaleY, 2) it still returns the old
            // horizontal factor.
            return scaleX;
        case KeyPath::ScaleY:
            return scaleY;
        case KeyPath::TranslationY:
            return translationY;
    }
    // Reached only for a value outside the listed enumerators.
    return 0;
}

void LayerValues::setValue(KeyPath keyPath, double value) {
    switch (keyPath) {
        case KeyPath::Opacity:
            opacity = value;
            break;
        case KeyPath::StrokeStart:
            strokeStart = value;
            break;
        case KeyPath::StrokeEnd:
            strokeEnd = value;
            break;
        case KeyPath::Rotation:
            rotation = value;
            break;
        // Scale sets both axes, so a ScaleY set before it is overwritten; ScaleY set afterwards
        // keeps its value.
        case KeyPath::Scale:
            scaleX = value;
            scaleY = value;
            break;
        case KeyPath::ScaleY:
            scaleY = value;
            break;
        case KeyPath::TranslationY:
            translationY = value;
            break;
    }
}

QTransform LayerValues::transformParts() const {
    QTransform turn;
    turn.rotateRadians(rotation);
    // Qt applies the left factor first: with scale 2, no turn and translationY 5, the point (1,0)
    // becomes (2,0), then (2,5).
    return QTransform::fromScale(scaleX, scaleY) * turn * QTransform::fromTranslate(0, translationY);
}

}  // namespace varnoli::ui
