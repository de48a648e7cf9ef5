#include "common/DropShadow.h"

#include "ui/SystemColor.h"
#include "ui/View.h"

#include <QPainterPath>

namespace varnoli {

void dropShadow(ui::View& view, const QRectF& rect, double cornerRadius, double radius) {
    view.setBackgroundColor(Qt::transparent);
    ui::Layer& layer = view.layer();
    layer.setShadowColor(ui::SystemColor::lightGray());
    QPainterPath outline;
    outline.addRoundedRect(rect, cornerRadius, cornerRadius);
    layer.setShadowPath(outline);
    layer.setShadowOffset(QPointF(2, 2));
    layer.setShadowOpacity(0.7);
    layer.setShadowRadius(radius);
    // The shadow falls outside the bounds, so nothing may clip it.
    view.setClipsToBounds(false);
}

}  // namespace varnoli
