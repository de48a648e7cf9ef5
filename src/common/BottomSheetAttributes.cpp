/*
 * Builds the attributes every library bottom sheet uses, varying only the height. The dim colour
 * is the palette's black with its alpha set to one half.
 */
#include "common/BottomSheetAttributes.h"

#include "common/AppColor.h"

namespace varnoli {

ui::BottomSheetAttributes bottomSheetAttributes(double height) {
    QColor dim = AppColor::black();
    dim.setAlphaF(0.5f);
    return {
        .height = height,
        .sheetBackground = Qt::white,
        .screenBackground = dim,
        .topCornerRadius = 15,
        .dismissOnTapOutside = true,
        .swipeToDismiss = true,
        .animation = ui::Animator::Duration(300),
    };
}

}  // namespace varnoli
