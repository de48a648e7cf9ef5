/*
 * An album or episode tile. The constructor builds and adds the artwork, an overlay and two
 * labels, and awakeFromNib colors the labels and rounds the artwork. One configure overload fills
 * the tile from an album, the other from an episode. Layout derives every frame from the content
 * width alone.
 */
#include "common/detail-page/AlbumCell.h"

#include "common/AppColor.h"
#include "core/ImageViewLoading.h"
#include "models/AlbumDataModel.h"
#include "models/feature/PodcastAudioResponse.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr qint64 kArtworkPixels = 300;
constexpr double kLabelHeight = 18;
}  // namespace

AlbumCell::AlbumCell()
    : overlayView(new ui::View),
      imageIV(new ui::ImageView),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    titleLabel->setFont(ui::Font::system(13, ui::Font::Weight::Semibold));
    subtitleLabel->setFont(ui::Font::system(12));
    for (ui::View* view : {static_cast<ui::View*>(imageIV), overlayView, static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitleLabel)}) {
        contentView()->addSubview(view);
    }
}

AlbumCell::~AlbumCell() = default;

void AlbumCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setTextColor(AppColor::textSecondary());
    imageIV->layer().setCornerRadius(8);
}

void AlbumCell::configure(const AlbumDataModel& album) {
    titleLabel->setText(album.title);
    subtitleLabel->setText(album.artistname);
    // The subtitle is shown explicitly because a reused tile may have been hidden by the episode
    // overload.
    subtitleLabel->setHidden(false);
    // kArtworkPixels is the image size requested, independent of the side drawn on screen.
    loadSizedImage(*imageIV, album.image, kArtworkPixels);
}

void AlbumCell::configure(const EpisodeModel& episode) {
    titleLabel->setText(episode.name);
    subtitleLabel->setHidden(true);
    loadSizedImage(*imageIV, episode.imageURL, kArtworkPixels);
}

void AlbumCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    // The artwork is a square as wide as the tile, with the labels below it. A 104-wide tile puts
    // the title at 108–126 and the subtitle at 126–144.
    imageIV->setFrame(QRectF(0, 0, width, width));
    // The overlay copies the artwork's frame, so it must be set after imageIV's.
    overlayView->setFrame(imageIV->frame());
    titleLabel->setFrame(QRectF(0, width + 4, width, kLabelHeight));
    subtitleLabel->setFrame(QRectF(0, width + 4 + kLabelHeight, width, kLabelHeight));
}

}  // namespace varnoli
