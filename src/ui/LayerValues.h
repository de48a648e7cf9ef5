#pragma once

#include <QTransform>

namespace varnoli::ui {

// The values of a layer that animations can change.
enum class KeyPath {
    Opacity,
    StrokeStart,
    StrokeEnd,
    // Parts of the transform, applied before the layer's own transform: a turn
    // about the z axis in radians (clockwise on screen), a scale on both axes or
    // the vertical one, and a vertical shift.
    Rotation,
    Scale,
    ScaleY,
    TranslationY,
};

// One layer's animatable values: its model values, or what it shows at a moment.
struct LayerValues {
    double opacity = 1;
    double strokeStart = 0;
    double strokeEnd = 1;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double translationY = 0;

    // A uniform scale reads as the horizontal factor.
    double value(KeyPath keyPath) const;
    void setValue(KeyPath keyPath, double value);

    // The turn, scale and shift as one transform about the layer's centre:
    // scaled first, then turned, then shifted.
    QTransform transformParts() const;

    friend bool operator==(const LayerValues&, const LayerValues&) = default;
};

}  // namespace varnoli::ui
