#pragma once

#include <QPointF>

namespace varnoli {

namespace ui {
class Layer;
}

// The faint shadow of the library's cards: the palette's shadow colour at
// full opacity, blurred by `radius` and moved by `offset`.
void cardShadow(ui::Layer& layer, double radius, QPointF offset);

}  // namespace varnoli
