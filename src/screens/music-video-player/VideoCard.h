#pragma once

#include <QRectF>

namespace varnoli {

class VideoOptionBar;

namespace ui {
class Label;
class View;
}  // namespace ui

// What the music-video header and its cell are made of: a video area on
// top, and under it a card with the title, the subtitle and the options.
struct VideoCardParts {
    ui::View* videoView;
    ui::View* overlayView;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    VideoOptionBar* options;
};

// The height under the video area that holds the title and the subtitle.
inline constexpr double kVideoCardTextsHeight = 80;

// The video area's height for a width: 5/9 of it, whole points.
double videoAreaHeight(double width);

// Puts the parts into `card` with the card's look and the texts' colours.
void buildVideoCard(ui::View& card, const VideoCardParts& parts);
// Places the parts in a card of `bounds`.
void layoutVideoCard(const QRectF& bounds, const VideoCardParts& parts);

}  // namespace varnoli
