/*
 * Sets the shadow colour, opacity, blur radius and offset on the given layer in place.
 */
#include "common/CardShadow.h"

#include "common/AppColor.h"
#include "ui/Layer.h"

namespace varnoli {

void cardShadow(ui::Layer& layer, double radius, QPointF offset) {
    layer.setShadowColor(AppColor::shadow());
    layer.setShadowOpacity(1.0);
    layer.setShadowRadius(radius);
    layer.setShadowOffset(offset);
}

}  // namespace varnoli
