/*
 * Extends the plain video tile with a darkening overlay kept on the picture's frame, and fills in
 * title, artist and picture.
 */
#include "screens/top-trending-music-video/cells/TopTrendingMusicVideoCell.h"

#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "models/VideoDataModel.h"
#include "platform/Url.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr qint64 kArtworkPixels = 300;

}  // namespace

TopTrendingMusicVideoCell::TopTrendingMusicVideoCell() : overlayView(new ui::View) {
    // The overlay takes no touches, so taps reach the tile under it.
    overlayView->setUserInteractionEnabled(false);
    contentView()->addSubview(overlayView);
}

void TopTrendingMusicVideoCell::awakeFromNib() {
    TVideoCell::awakeFromNib();
    overlayView->setCornarRadius(8);
    overlayView->layer().setOpacity(0.5);
    // Half-opaque multiply blending with dark grey darkens the picture beneath.
    overlayView->layer().setCompositing(ui::Layer::Compositing::Multiply);
    overlayView->setBackgroundColor(QColor::fromRgbF(0.208f, 0.208f, 0.208f));
}

void TopTrendingMusicVideoCell::configure(const VideoDataModel& video) {
    titleLabel->setText(video.title);
    subtitlelabel->setText(video.artist.value_or(QString()));
    // An address with its size left open makes no URL until the size is in.
    loadImage(*imageIV, platform::makeUrl(placeholderImageURL(video.image, kArtworkPixels)));
}

void TopTrendingMusicVideoCell::layoutSubviews() {
    TVideoCell::layoutSubviews();
    // Runs after the base layout, so the picture's frame is final before the overlay copies it.
    overlayView->setFrame(imageIV->frame());
}

}  // namespace varnoli
