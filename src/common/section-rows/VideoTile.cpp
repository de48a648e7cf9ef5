/*
 * Holds references to a cell's picture and two labels so that several cells share one styling and
 * one layout. The cell owns the views, and it builds a VideoTile from them each time it needs one.
 */
#include "common/section-rows/VideoTile.h"

#include "common/AppColor.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

constexpr double kCornerRadius = 8;
constexpr double kTextGap = 8;
constexpr double kTitleHeight = 18;
constexpr double kSubtitleHeight = 16;

}  // namespace

void VideoTile::style() const {
    picture.setContentMode(ui::ContentMode::ScaleAspectFill);
    picture.setClipsToBounds(true);
    picture.setCornarRadius(kCornerRadius);
    title.setFont(ui::Font::system(13, ui::Font::Weight::Semibold));
    subtitle.setFont(ui::Font::system(11));
}

void VideoTile::colourTexts() const {
    title.setTextColor(AppColor::textPrimary());
    subtitle.setTextColor(AppColor::textSecondary());
}

void VideoTile::layOut(const QRectF& area) const {
    // Example: a 180 by 130 home video tile leaves 130 - 42 = 88 for the picture. The title starts
    // 4 below it, at 92, and the subtitle at 110.
    const double textHeight = kTitleHeight + kSubtitleHeight + kTextGap;
    picture.setFrame(
        QRectF(area.left(), area.top(), area.width(), std::max(0.0, area.height() - textHeight)));
    const double titleTop = picture.frame().bottom() + kTextGap / 2;
    title.setFrame(QRectF(area.left(), titleTop, area.width(), kTitleHeight));
    subtitle.setFrame(QRectF(area.left(), titleTop + kTitleHeight, area.width(), kSubtitleHeight));
}

}  // namespace varnoli
