#pragma once

#include "common/ItemRowCell.h"
#include "models/VideoDataModel.h"

#include <functional>
#include <optional>

namespace varnoli {

namespace ui {
class ImageView;
}  // namespace ui

// The row of every video list (favourites, downloads, the video player's
// list, watch later): beside the card row's parts, the video's artwork under
// a darkening overlay. The row never starts a download.
class VideoSongCell : public ItemRowCell {
    Q_OBJECT

public:
    VideoSongCell();
    ~VideoSongCell() override;

    ui::ImageView* iconIV;
    // Darkens the artwork so the row reads as a video.
    ui::View* overlayView;

    // The owner's answer to the more button; nothing until it sets one.
    std::function<void()> onMorePreessed = [] {};

    // The item shown; none until the first configure.
    std::optional<VideoDataModel> video;

    void configure(const VideoDataModel& item);
    // Sets the download look and, while the item downloads, follows that
    // download with this row's handlers.
    void checkDownload(const VideoDataModel& item);
    void onMoreButtonPressed();

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
