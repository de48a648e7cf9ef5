/*
 * Draws the banner card. The constructor builds the picture and three labels. awakeFromNib sets
 * the fixed captions, the gradient and the rounded corners. configure fills in the name and the
 * picture, and layoutSubviews places everything. The gradient is created only in awakeFromNib and
 * layoutSubviews uses it, so awakeFromNib must run before the first layout.
 */
#include "screens/artist-details/cells/ArtistBannerCell.h"

#include "common/AppColor.h"
#include "common/TextKeys.h"
#include "core/ImageViewLoading.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
// The picture is requested at 300 pixels, larger than the slot layoutSubviews gives it.
constexpr qint64 kPicturePixels = 300;
constexpr double kMargin = 16;
constexpr double kLineHeight = 20;
}  // namespace

ArtistBannerCell::ArtistBannerCell()
    : imageIV(new ui::ImageView),
      artistNameLabel(new ui::Label),
      listenLabel(new ui::Label),
      favouriteLabel(new ui::Label) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    listenLabel->setFont(ui::Font::system(12));
    artistNameLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
    favouriteLabel->setFont(ui::Font::system(12));
    for (ui::Label* label : {listenLabel, artistNameLabel, favouriteLabel}) {
        label->setTextColor(AppColor::white());
        contentView()->addSubview(label);
    }
    contentView()->addSubview(imageIV);
}

ArtistBannerCell::~ArtistBannerCell() = default;

void ArtistBannerCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    listenLabel->setText(localized(ArtistSectionKey::listenTo));
    favouriteLabel->setText(localized(ArtistSectionKey::favouriteSongs));
    gradient = std::make_shared<ui::GradientLayer>();
    // A horizontal gradient from the accent colour to a dark red, running along the middle row
    // from a quarter in at each side.
    gradient->setColors({AppColor::accent(), QColor::fromRgbF(0.6f, 0.205f, 0.205f)});
    gradient->setLocations({0, 1});
    gradient->setStartPoint(QPointF(0.25, 0.5));
    gradient->setEndPoint(QPointF(0.75, 0.5));
    // Inserted at index 0, so it lies beneath every other sublayer of the cell.
    layer().insertSublayer(gradient, 0);
    layer().setCornerRadius(16);
    setClipsToBounds(true);
}

void ArtistBannerCell::configure(const QString& name, const QString& image) {
    artistNameLabel->setText(name);
    loadSizedImage(*imageIV, image, kPicturePixels);
}

void ArtistBannerCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    gradient->setFrame(bounds);
    // Example: at kHeight 100 the picture is 68 square at (16, 16), and a corner radius of 34
    // makes it a circle.
    const double side = bounds.height() - 2 * kMargin;
    imageIV->setFrame(QRectF(kMargin, kMargin, side, side));
    imageIV->layer().setCornerRadius(side / 2);
    // With that picture, the text column starts at x 100 and takes the remaining width less a 16
    // margin.
    const double left = imageIV->frame().right() + kMargin;
    const double width = bounds.width() - left - kMargin;
    // Three 20-high lines are centred vertically: (100 - 60) / 2 puts them at y 20, 40 and 60.
    const double top = (bounds.height() - 3 * kLineHeight) / 2;
    listenLabel->setFrame(QRectF(left, top, width, kLineHeight));
    artistNameLabel->setFrame(QRectF(left, top + kLineHeight, width, kLineHeight));
    favouriteLabel->setFrame(QRectF(left, top + 2 * kLineHeight, width, kLineHeight));
}

}  // namespace varnoli
