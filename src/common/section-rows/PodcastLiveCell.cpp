/*
 * Builds a rounded picture tile with two shadows: the cell and a white view behind the picture
 * each get a card shadow, and the picture is clipped to the same 16 radius. configure loads the
 * picture from the given text. Each layout pass sizes both views to the whole content area.
 */
#include "common/section-rows/PodcastLiveCell.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "core/ImageViewLoading.h"
#include "platform/Url.h"
#include "ui/ImageView.h"

namespace varnoli {

namespace {

constexpr double kCornerRadius = 16;

}  // namespace

PodcastLiveCell::PodcastLiveCell() : shadowView(new ui::View), imageIv(new ui::ImageView) {
    shadowView->setBackgroundColor(AppColor::white());
    imageIv->setContentMode(ui::ContentMode::ScaleAspectFill);
    contentView()->addSubview(shadowView);
    contentView()->addSubview(imageIv);
}

void PodcastLiveCell::awakeFromNib() {
    imageIv->setCornarRadius(kCornerRadius);
    // Clipping keeps the aspect-filled picture inside the rounded corners.
    imageIv->setClipsToBounds(true);
    setCornarRadius(kCornerRadius);
    cardShadow(layer(), 6, QPointF(0, 2.77));
    shadowView->setCornarRadius(kCornerRadius);
    cardShadow(shadowView->layer(), 4, QPointF(0, 0));
}

void PodcastLiveCell::configure(const QString& imageURL) {
    loadImage(*imageIv, platform::makeUrl(imageURL));
}

void PodcastLiveCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    shadowView->setFrame(contentView()->bounds());
    imageIv->setFrame(contentView()->bounds());
}

}  // namespace varnoli
