/*
 * A picture tile that fills its content view, cropped to keep its aspect, with corners rounded to
 * 8 and clipped in awakeFromNib.
 */
#include "screens/podcast-home/cells/ImageCell.h"

#include "ui/ImageView.h"

namespace varnoli {

ImageCell::ImageCell() : imageIV(new ui::ImageView) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    contentView()->addSubview(imageIV);
}

void ImageCell::awakeFromNib() {
    setClipsToBounds(true);
    setCornarRadius(8);
}

void ImageCell::layoutSubviews() {
    // The base layout runs first so the content view's bounds are current.
    ui::CollectionViewCell::layoutSubviews();
    imageIV->setFrame(contentView()->bounds());
}

}  // namespace varnoli
