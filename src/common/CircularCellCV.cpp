/*
 * Builds a fill-mode image view and a centred label once, fills them per item through configure(),
 * and lays them out so the picture is a square as wide as the cell with the title below. Rounding
 * the picture by half that width makes it a circle. Both configure overloads set the title from an
 * optional, defaulting to empty text.
 */
#include "common/CircularCellCV.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "core/ImageViewLoading.h"
#include "models/ArtistDataModel.h"
#include "models/feature/HomeResponse.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

// The pixel size asked of loadSizedImage for every picture, home patch or artist.
constexpr int kPicturePixels = 300;
constexpr double kTitleGap = 8;

}  // namespace

CircularCellCV::CircularCellCV(QWidget* parent) : ui::CollectionViewCell(parent) {
    imageIV = new ui::ImageView;
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    contentView()->addSubview(imageIV);

    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(14, ui::Font::Weight::Medium));
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    contentView()->addSubview(titleLabel);
}

// The text colour is set here rather than in the constructor, so it applies only once awakeFromNib
// runs.
void CircularCellCV::awakeFromNib() {
    titleLabel->setTextColor(AppColor::textPrimary());
}

void CircularCellCV::configure(const PatchModel& patch) {
    // A missing title becomes empty text, which clears what a reused cell showed.
    titleLabel->setText(patch.title.value_or(QString()));
    loadSizedImage(*imageIV, patch.image, kPicturePixels);
}

void CircularCellCV::configure(const ArtistDataModel& artist) {
    titleLabel->setText(artist.artistName.value_or(QString()));
    loadSizedImage(*imageIV, artist.image.value_or(QString()), kPicturePixels,
                   AppImage(AppImage::tmp).image());
}

void CircularCellCV::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const double width = frame().width();
    const double titleTop = width + kTitleGap;
    imageIV->setFrame(QRectF(0, 0, width, width));
    // The title takes the height left under the picture and gap, clamped at zero. A 100×130 cell
    // puts the title at 108 with a height of 22.
    titleLabel->setFrame(QRectF(0, titleTop, width, std::max(0.0, frame().height() - titleTop)));
    // Half the cell's width, whatever the picture's own size: round in a square cell.
    imageIV->setCornarRadius(width / 2);
}

}  // namespace varnoli
