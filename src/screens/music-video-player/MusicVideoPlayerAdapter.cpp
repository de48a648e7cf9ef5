/*
 * Feeds the music-video list from its own copy of the videos. Row taps and more-button taps go
 * back to the screen through a weak reference, so a screen that has gone away receives nothing.
 */
#include "screens/music-video-player/MusicVideoPlayerAdapter.h"

#include "common/DequeueCell.h"
#include "common/VideoSongCell.h"
#include "core/AppData.h"
#include "ui/Button.h"
#include "ui/Screen.h"

namespace varnoli {

MusicVideoPlayerAdapter::MusicVideoPlayerAdapter(MusicVideoPlayerAdapterProtocol* screen,
                                                 QList<VideoDataModel> videos)
    : presenter(screen), dataSource(std::move(videos)) {}

int MusicVideoPlayerAdapter::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* MusicVideoPlayerAdapter::cellForItem(ui::CollectionView& collection,
                                                             const ui::IndexPath& path) {
    auto& cell = dequeueCell<VideoSongCell>(collection, QStringLiteral("VideoSongCell"), path,
                                            "Video row not registered");
    const VideoDataModel& video = dataSource.at(path.item);
    cell.configure(video);
    // The closure copies the weak reference and the row's video, so a tap after the screen is gone
    // does nothing.
    cell.onMorePreessed = [page = presenter, video] {
        if (page) {
            page->openMoreMenu(video);
        }
    };
    // The more button shows only while AppData's isPremiumFeatureShow is true.
    cell.moreButton->setHidden(!AppData::shared().isPremiumFeatureShow());
    return &cell;
}

std::optional<QSizeF> MusicVideoPlayerAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    // Rows are the screen width minus 32 points wide and 72 points high.
    return QSizeF(ui::Screen::width() - 32, kRowHeight);
}

std::optional<QSizeF> MusicVideoPlayerAdapter::referenceSizeForHeader(ui::CollectionView&, int) {
    return QSizeF(ui::Screen::width(), kHeaderGap);
}

void MusicVideoPlayerAdapter::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    if (presenter) {
        presenter->didSelectVideo(path.item);
    }
}

}  // namespace varnoli
