/*
 * A video row that builds its artwork view and a darkening overlay, styles the overlay once loaded
 * from the nib, fills the title, artist, duration and artwork from a video, and lays everything
 * out from the content view's height. configure stores the video and passes the download look to
 * the base row through checkDownload. A tap on the more button goes through onMoreButtonPressed to
 * the owner's closure. The other subviews it places come from ItemRowCell.
 */
#include "common/VideoSongCell.h"

#include "common/CircularProgress.h"
#include "common/DurationText.h"
#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "models/SongDataModel.h"
#include "platform/Url.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

// The pixel size passed when building the artwork address; the on-screen size is set in
// layoutSubviews.
constexpr qint64 kArtworkSize = 300;
constexpr double kCornerRadius = 8;
// The artwork is as tall as the row and 16:9 wide, so a 72-point row gets artwork 128 points wide.
constexpr double kArtworkAspect = 16.0 / 9;
constexpr double kMoreSide = 44;
constexpr double kMarkSide = 16;
constexpr double kTitleHeight = 18;
constexpr double kLineHeight = 16;

QColor overlayGray() {
    return QColor::fromRgbF(0.208f, 0.208f, 0.208f);
}

}  // namespace

VideoSongCell::VideoSongCell() : iconIV(new ui::ImageView), overlayView(new ui::View) {
    iconIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    iconIV->setClipsToBounds(true);
    iconIV->setCornarRadius(kCornerRadius);
    overlayView->setUserInteractionEnabled(false);
    // The tap calls onMoreButtonPressed, which reads the owner's closure at tap time, so a closure
    // set after construction is still used.
    moreButton->onTap([this] { onMoreButtonPressed(); });
    contentView()->addSubview(iconIV);
    contentView()->addSubview(overlayView);
}

VideoSongCell::~VideoSongCell() = default;

void VideoSongCell::awakeFromNib() {
    ItemRowCell::awakeFromNib();
    overlayView->setAlpha(0.5);
    overlayView->setBackgroundColor(overlayGray());
    // Multiply compositing at half alpha darkens the artwork beneath instead of painting flat gray
    // over it.
    overlayView->layer().setCompositing(ui::Layer::Compositing::Multiply);
    overlayView->setCornarRadius(kCornerRadius);
}

void VideoSongCell::configure(const VideoDataModel& item) {
    titleLabel->setText(item.title);
    // Every field is set on each configure, so a reused row keeps no text from the previous video;
    // a missing artist becomes an empty subtitle.
    subtitleLabel->setText(item.artist.value_or(QString()));
    durationLabel->setText(secondsDurationText(item.duration));
    loadImage(*iconIV, platform::makeUrl(placeholderImageURL(item.image, kArtworkSize)));
    // The video is stored before the download check, but checkDownload reads the item passed to
    // it, not this field.
    video = item;
    checkDownload(item);
}

void VideoSongCell::checkDownload(const VideoDataModel& item) {
    showDownloadState(SongDataModel::fromContent(item));
}

void VideoSongCell::onMoreButtonPressed() {
    onMorePreessed();
}

void VideoSongCell::layoutSubviews() {
    ItemRowCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const double height = area.height();
    shadowView->setFrame(area);
    const QRectF artwork(0, 0, height * kArtworkAspect, height);
    iconIV->setFrame(artwork);
    overlayView->setFrame(artwork);

    // In a 375×72 row, the more button sits at x 331, y 14, and the progress ring inside it sits
    // at 337, 20, 32 wide. The mark is at x 311, y 28, and the text starts at x 140, is 163 wide
    // and begins at y 11.
    const double moreLeft = area.width() - kMoreSide;
    const QRectF moreFrame(moreLeft, (height - kMoreSide) / 2, kMoreSide, kMoreSide);
    moreButton->setFrame(moreFrame);
    progressView->setFrame(moreFrame.adjusted(6, 6, -6, -6));
    const double markLeft = moreLeft - kMarkSide - 4;
    downloadMarkIV->setFrame(QRectF(markLeft, (height - kMarkSide) / 2, kMarkSide, kMarkSide));

    const double left = artwork.right() + 12;
    // Clamped at zero, so a row too narrow for the text gives the labels no width instead of a
    // negative one.
    const double width = std::max(0.0, markLeft - 8 - left);
    const double top = (height - kTitleHeight - 2 * kLineHeight) / 2;
    titleLabel->setFrame(QRectF(left, top, width, kTitleHeight));
    subtitleLabel->setFrame(QRectF(left, top + kTitleHeight, width, kLineHeight));
    durationLabel->setFrame(QRectF(left, top + kTitleHeight + kLineHeight, width, kLineHeight));
}

}  // namespace varnoli
