/*
 * Asks for the latest videos and gives them to the screen as VideoDataModel, in reply order.
 */
#include "screens/top-trending-music-video/TopTrendingMusicVideoVM.h"

#include "api/Home.h"
#include "core/Log.h"

namespace varnoli {

void TopTrendingMusicVideoVM::fetchMusicVideo() {
    // Each call takes a new number. A reply whose number no longer equals question_ is dropped, so
    // only the latest request reaches the screen.
    const quint64 question = ++question_;
    APIServiceCore::Home::getLatestVideo(
        [this, question](std::optional<PopularVideoResponse> reply, std::optional<QString> error) {
            if (question != question_) {
                return;
            }
            if (!reply) {
                // When no error text came with the failure, a fixed fallback is logged.
                log(LogLevel::alert, error.value_or(QStringLiteral("Error request")));
                return;
            }
            TopTrendingMusicVideoProtocol* screen = presenter.get();
            if (screen == nullptr) {
                return;
            }
            QList<VideoDataModel> videos;
            videos.reserve(reply->data.size());
            for (const VideoModel& video : reply->data) {
                videos << video.toVideoDataModel();
            }
            screen->showVideos(videos);
        },
        this);
}

}  // namespace varnoli
