/*
 * Builds and lays out the video card shared by the header and its list cell, so both look and
 * measure the same. The video area is 5/9 of the width tall, and under it an overlay card holds
 * the title, the subtitle and the option bar.
 */
#include "screens/music-video-player/VideoCard.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "screens/music-video-player/VideoOptionBar.h"
#include "ui/Label.h"

#include <cmath>

namespace varnoli {

namespace {

// The double nearest 5/9.
constexpr double kVideoAspect = 0.5555555555555556;
constexpr double kMargin = 16;

}  // namespace

double videoAreaHeight(double width) {
    // trunc drops the fraction: width 375 gives 208.33, so 208.
    return std::trunc(width * kVideoAspect);
}

void buildVideoCard(ui::View& card, const VideoCardParts& parts) {
    card.setBackgroundColor(AppColor::white());
    cardShadow(card.layer(), 6, QPointF(0, 2.77));
    // The overlay stops clipping so its own shadow can draw outside its frame.
    parts.overlayView->setClipsToBounds(false);
    cardShadow(parts.overlayView->layer(), 4, QPointF(0, 0));
    parts.titleLabel->setFont(ui::Font::system(16, ui::Font::Weight::Semibold));
    parts.titleLabel->setTextColor(AppColor::textPrimary());
    parts.subtitleLabel->setFont(ui::Font::system(13));
    parts.subtitleLabel->setTextColor(AppColor::textSecondary());
    card.addSubview(parts.videoView);
    card.addSubview(parts.overlayView);
    parts.overlayView->addSubview(parts.titleLabel);
    parts.overlayView->addSubview(parts.subtitleLabel);
    parts.overlayView->addSubview(parts.options);
}

void layoutVideoCard(const QRectF& bounds, const VideoCardParts& parts) {
    const double width = bounds.width();
    const double videoHeight = videoAreaHeight(width);
    parts.videoView->setFrame(QRectF(0, 0, width, videoHeight));
    // The overlay takes the height left below the video, clamped to zero when the bounds are
    // shorter than the video area.
    parts.overlayView->setFrame(QRectF(0, videoHeight, width, std::max(0.0, bounds.height() - videoHeight)));
    parts.titleLabel->setFrame(QRectF(kMargin, 14, width - 2 * kMargin, 24));
    parts.subtitleLabel->setFrame(QRectF(kMargin, 42, width - 2 * kMargin, 20));
    // The options start at y 72 inside the overlay, over the last 8 points of the 80-point text
    // area, and end at 122.
    parts.options->setFrame(QRectF(0, kVideoCardTextsHeight - 8, width, VideoOptionBar::kHeight));
}

}  // namespace varnoli
