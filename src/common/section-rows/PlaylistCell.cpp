/*
 * Builds the playlist tile: artwork filling the whole card, cropped and rounded to 12, with a
 * title label inset 12 on each side over it. awakeFromNib sets the violet card colour and empties
 * the label. configure only loads the artwork, asked for at 300 pixels.
 */
#include "common/section-rows/PlaylistCell.h"

#include "common/AppColor.h"
#include "core/ImageViewLoading.h"
#include "models/feature/HomeResponse.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr qint64 kPicturePixels = 300;
constexpr double kCornerRadius = 12;

}  // namespace

PlaylistCell::PlaylistCell() : imageIV(new ui::ImageView), titleLabel(new ui::Label) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    imageIV->setCornarRadius(kCornerRadius);
    titleLabel->setFont(ui::Font::system(15, ui::Font::Weight::Semibold));
    contentView()->addSubview(imageIV);
    contentView()->addSubview(titleLabel);
}

void PlaylistCell::awakeFromNib() {
    setBackgroundColor(QColor::fromRgbF(0.537f, 0.421f, 1.0f));
    setCornarRadius(kCornerRadius);
    titleLabel->setTextColor(AppColor::white());
    titleLabel->setText(QString());
}

void PlaylistCell::configure(const PatchModel& with) {
    loadSizedImage(*imageIV, with.image, kPicturePixels);
}

void PlaylistCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    // The aspect-filled artwork covers the card, so the violet shows only until a picture is
    // loaded.
    imageIV->setFrame(contentView()->bounds());
    titleLabel->setFrame(contentView()->bounds().adjusted(12, 12, -12, -12));
}

}  // namespace varnoli
