/*
 * Opens the music video player on the latest videos and waits for playback. openVideoPlayer
 * fetches the list, opens the player at index 0 and taps the header's watch-later button.
 * videoAdvanced then needs that video stored in the database, at least a second watched and a
 * non-black centre pixel in the video view.
 */
#include "VideoTourSteps.h"

#include "api/Home.h"
#include "coordinator/MainCoordinator.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "screens/music-video-player/MusicVideoPlayerVC.h"
#include "screens/music-video-player/MusicVideoTopView.h"
#include "screens/music-video-player/VideoMenuView.h"
#include "ui/NavigationController.h"

#include <QImage>

using namespace varnoli;

namespace {

// The playback time, in seconds, that videoAdvanced needs before it reports true.
constexpr double kWatchedSeconds = 1.0;

MusicVideoPlayerVC* videoPlayerOn(ui::NavigationController* navigation) {
    return navigation != nullptr ? qobject_cast<MusicVideoPlayerVC*>(navigation->topViewController())
                                 : nullptr;
}

// Whether the video area shows a picture rather than its black background.
bool showsAFrame(MusicVideoTopView& header) {
    // Only the centre pixel is sampled: a 640 by 360 grab is tested at (320, 180).
    const QImage shot = header.videoView->grab().toImage();
    return !shot.isNull() && shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(Qt::black);
}

}  // namespace

VideoTourSteps::VideoTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigation_(navigation), coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

VideoTourSteps::~VideoTourSteps() = default;

void VideoTourSteps::openVideoPlayer() {
    APIServiceCore::Home::getLatestVideo(
        [this](std::optional<PopularVideoResponse> reply, std::optional<QString>) {
            QList<VideoDataModel> videos;
            // A failed reply gives an empty list, and the player is still opened on it.
            for (const VideoModel& item : reply ? reply->data : QList<VideoModel>()) {
                videos << item.toVideoDataModel();
            }
            coordinator_->gotoMusicVideoPlayer(videos, 0);
            // Saved as a user would, from the header's option.
            if (MusicVideoPlayerVC* screen = videoPlayerOn(navigation_);
                screen != nullptr && !videos.isEmpty()) {
                screen->topView->watchLaterButton->tapGesture();
            }
        },
        this);
}

bool VideoTourSteps::videoAdvanced() const {
    MusicVideoPlayerVC* screen = videoPlayerOn(navigation_);
    if (screen == nullptr || !screen->topView->video) {
        return false;
    }
    MusicVideoTopView& header = *screen->topView;
    // The database lookup and the playback time are checked first, and the frame grab is skipped
    // when either fails.
    return DatabaseHandler{viewContext()}.getVideoBy(header.video->contentID) &&
           header.videoPlayer->watchedSeconds() >= kWatchedSeconds && showsAFrame(header);
}
