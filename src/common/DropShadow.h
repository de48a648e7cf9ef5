#pragma once

#include <QRectF>

namespace varnoli {

namespace ui {
class View;
}

// Gives `view` a clear background and a soft light-grey shadow in the shape
// of `rect` rounded by `cornerRadius`, blurred by `radius` and offset by
// (2, 2). The view stops clipping to its bounds.
void dropShadow(ui::View& view, const QRectF& rect, double cornerRadius, double radius);

}  // namespace varnoli
