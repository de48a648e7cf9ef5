#pragma once

#include <QRectF>

namespace varnoli {

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// What the video tiles share: a rounded picture with the title and a second
// line under it, in the dark texts of the page.
struct VideoTile {
    ui::ImageView& picture;
    ui::Label& title;
    ui::Label& subtitle;

    // Picture fill, rounding and text fonts; done once, when the tile is made.
    void style() const;
    // Text colours, once the tile is loaded.
    void colourTexts() const;
    // The picture across the top of `area`, the two lines under it.
    void layOut(const QRectF& area) const;
};

}  // namespace varnoli
