/*
 * A white panel with 20-point rounded corners and a 44-point close button, which layoutSubviews
 * pins 10 points in from the top-right corner after the base layout runs.
 */
#include "screens/create-playlist/SheetPanel.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "ui/Button.h"

namespace varnoli {

namespace {
constexpr double kCornerRadius = 20;
constexpr double kCloseSide = 44;
constexpr double kCloseMargin = 10;
}  // namespace

// The close button is made in the initializer, so makePanel can wire its tap right away.
SheetPanel::SheetPanel() : closeButton(new ui::Button) {
    setBackgroundColor(AppColor::white());
    setCornarRadius(kCornerRadius);
    closeButton->setImage(AppImage(AppImage::crossPlaylist).image());
    addSubview(closeButton);
}

void SheetPanel::layoutSubviews() {
    ui::View::layoutSubviews();
    closeButton->setFrame(
        QRectF(bounds().width() - kCloseMargin - kCloseSide, kCloseMargin, kCloseSide, kCloseSide));
}

}  // namespace varnoli
