/*
 * Builds the home video tile on the shared VideoTile styling and layout, with an overlay view that
 * holds a gradient layer over the picture. The constructor styles and adds the subviews.
 * awakeFromNib attaches and sets up the gradient and colours the texts. configure fills both texts
 * and starts the picture load.
 */
#include "common/section-rows/HomeVideoCell.h"

#include "common/section-rows/VideoTile.h"
#include "core/ImageViewLoading.h"
#include "models/VideoDataModel.h"
#include "platform/Url.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

HomeVideoCell::HomeVideoCell()
    : imageIV(new ui::ImageView),
      overlayView(new ui::View),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      layer0(std::make_shared<ui::GradientLayer>()) {
    tile().style();
    // The overlay lies above the picture, so it lets touches through to the cell.
    overlayView->setUserInteractionEnabled(false);
    for (ui::View* view : {static_cast<ui::View*>(imageIV), overlayView, static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitleLabel)}) {
        contentView()->addSubview(view);
    }
}

void HomeVideoCell::awakeFromNib() {
    overlayView->layer().addSublayer(layer0);
    // Transparent at the top to nearly black at the foot of the picture.
    layer0->setColors({QColor::fromRgbF(0, 0, 0, 0), QColor::fromRgbF(0.033f, 0.02f, 0.02f, 0.8f)});
    layer0->setLocations({0, 0.85});
    layer0->setStartPoint(QPointF(0.5, 0));
    layer0->setEndPoint(QPointF(0.5, 1));
    // The picture's radius was set by style() in the constructor, so the overlay's corners match
    // it.
    overlayView->setCornarRadius(imageIV->cornarRadius());
    overlayView->setClipsToBounds(true);
    tile().colourTexts();
}

void HomeVideoCell::configure(const VideoDataModel& video) {
    titleLabel->setText(video.title);
    subtitleLabel->setText(video.artist.value_or(QString()));
    loadImage(*imageIV, platform::makeUrl(video.image));
}

VideoTile HomeVideoCell::tile() const {
    return {*imageIV, *titleLabel, *subtitleLabel};
}

void HomeVideoCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    // The tile is laid out first: the overlay then copies the picture frame this sets, and the
    // gradient takes the overlay's new bounds.
    tile().layOut(contentView()->bounds());
    // The gradient lies over the picture only, so the texts under it stay on the page.
    overlayView->setFrame(imageIV->frame());
    layer0->setFrame(overlayView->bounds());
}

}  // namespace varnoli
