/*
 * Builds the shared video card into the cell's content view and lays it out on every layout pass.
 * The options stay at rest: only the favourite option has a listener, and it just logs.
 */
#include "screens/music-video-player/cells/MusicVideoTopCell.h"

#include "core/Log.h"
#include "screens/music-video-player/VideoCard.h"
#include "screens/music-video-player/VideoMenuView.h"
#include "screens/music-video-player/VideoOptionBar.h"
#include "ui/Label.h"

namespace varnoli {

MusicVideoTopCell::MusicVideoTopCell()
    : overlayView(new ui::View),
      videoView(new ui::View),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      optionBar(new VideoOptionBar),
      watchLaterButton(optionBar->watchLaterButton),
      favButton(optionBar->favButton),
      shareButton(optionBar->shareButton),
      downloadButton(optionBar->downloadButton) {
    // The card goes into the content view, not onto the cell itself, so the cell's own layout
    // handles the frame.
    buildVideoCard(*contentView(), parts());
}

void MusicVideoTopCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    // The other three options have no listener, so their taps do nothing.
    favButton->listener = [](VideoMenuView&) { log(LogLevel::info, QStringLiteral("on tap")); };
}

VideoCardParts MusicVideoTopCell::parts() const {
    return {videoView, overlayView, titleLabel, subtitleLabel, optionBar};
}

void MusicVideoTopCell::layoutSubviews() {
    // The base layout runs first so the content view's bounds are current.
    ui::CollectionViewCell::layoutSubviews();
    layoutVideoCard(contentView()->bounds(), parts());
}

}  // namespace varnoli
