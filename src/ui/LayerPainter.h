#pragma once

#include "ui/Layer.h"

#include <QPainter>

namespace varnoli::ui {

// Paints a view's layer record below and above the view's own drawing.
namespace LayerPainter {

// Background colour inside the layer's shape, under the content.
void paintBackground(QPainter& painter, const Layer& layer, const QSizeF& size, const QColor& background);

// Sublayers go over the view's own drawing and under its subviews, as they
// show at `time`.
void paintSublayers(QPainter& painter, const Layer& layer, const QSizeF& size, double time);

void paintBorder(QPainter& painter, const Layer& layer, const QSizeF& size);

// A soft shadow of a child whose frame is `frame` in the painter's coordinates.
void paintShadow(QPainter& painter, const Layer& layer, const QRectF& frame);

// Draws `picture`, made beforehand at the size it shows, with its top left at
// `at`. Where the painter only moves what it draws, the picture is copied
// pixel for pixel: smoothing would have Qt resample it, and a large one on
// worker threads it then waits for.
void drawPrepared(QPainter& painter, QPoint at, const QPixmap& picture);

}  // namespace LayerPainter

}  // namespace varnoli::ui
