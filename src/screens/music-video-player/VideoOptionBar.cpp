/*
 * Builds the four options with their resting captions and icons, then splits the bar's width
 * equally among them, in the order watch later, favourite, share and download.
 */
#include "screens/music-video-player/VideoOptionBar.h"

#include "common/TextKeys.h"
#include "screens/music-video-player/VideoMenuView.h"

#include <array>

namespace varnoli {

VideoOptionBar::VideoOptionBar(QWidget* parent)
    : ui::View(parent),
      watchLaterButton(new VideoMenuView),
      favButton(new VideoMenuView),
      shareButton(new VideoMenuView),
      downloadButton(new VideoMenuView) {
    favButton->configure(localized(VideoMenuKey::favourites), AppImage::favourites);
    watchLaterButton->configure(localized(VideoMenuKey::watchLater), AppImage::watchLater);
    shareButton->configure(localized(VideoMenuKey::share), AppImage::share);
    downloadButton->configure(localized(VideoMenuKey::download), AppImage::download_video);
    for (VideoMenuView* option : {watchLaterButton, favButton, shareButton, downloadButton}) {
        addSubview(option);
    }
}

void VideoOptionBar::layoutSubviews() {
    // The position comes from this array, not from the order the options were added.
    const std::array options{watchLaterButton, favButton, shareButton, downloadButton};
    // Example: a bar 360 wide gives four options 90 wide at x 0, 90, 180 and 270, each the bar's
    // full height.
    const double width = bounds().width() / options.size();
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i]->setFrame(QRectF(i * width, 0, width, bounds().height()));
    }
}

}  // namespace varnoli
