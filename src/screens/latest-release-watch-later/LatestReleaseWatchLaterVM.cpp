/*
 * Gets the screen's data: the latest tracks from the service, converted to song models, and the
 * watch-later videos from the store. Both reach the presenter through showList. open sends a
 * tapped row to the music player or the video player. The presenter is a WeakRef and is checked
 * for null before each report, so answers that come after the screen is gone are dropped.
 */
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterVM.h"

#include "api/Home.h"
#include "coordinator/MainCoordinator.h"
#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ContentConversions.h"
#include "models/ContentType.h"

namespace varnoli {

void LatestReleaseWatchLaterVM::fetchLatestRelease() {
    // Each request takes a new number, and its callback drops the reply unless that number is
    // still the latest. Example: with fetches 1 and 2 in flight, reply 1 finds latestQuestion_ at
    // 2 and is ignored.
    const quint64 question = ++latestQuestion_;
    APIServiceCore::Home::getLatestTrack(
        [this, question](std::optional<LatestReleseResponse> reply, std::optional<QString> error) {
            if (question == latestQuestion_) {
                latestReleaseAnswered(reply, error);
            }
        },
        this);
}

void LatestReleaseWatchLaterVM::latestReleaseAnswered(const std::optional<LatestReleseResponse>& reply,
                                                      const std::optional<QString>& error) {
    LatestReleaseWatchLaterProtocol* screen = presenter.get();
    if (screen == nullptr) {
        return;
    }
    if (!reply) {
        // A missing or empty error text becomes "result error".
        screen->onFailed(error && !error->isEmpty() ? *error : QStringLiteral("result error"));
        return;
    }
    QList<SongDataModel> songs;
    songs.reserve(reply->data.size());
    for (const LatestSong& song : reply->data) {
        songs << SongDataModel::fromContent(song);
    }
    screen->showList(songs);
}

void LatestReleaseWatchLaterVM::fetchWatchLater() {
    const std::optional<QList<SongDataModel>> saved = DatabaseHandler{viewContext()}.fetchAllWatchLater();
    // An empty result only logs, so the shown rows and the screen stay as they were.
    if (!saved) {
        log(LogLevel::info, QStringLiteral("No Watch later addedd"));
        return;
    }
    if (LatestReleaseWatchLaterProtocol* screen = presenter.get()) {
        screen->showList(*saved);
    }
}

void LatestReleaseWatchLaterVM::removeWatchLater(const QString& videoId) {
    DatabaseHandler{viewContext()}.removeWatchLaterBy(videoId);
    // Rereading the store sends the shortened list to the screen.
    fetchWatchLater();
}

void LatestReleaseWatchLaterVM::open(const QList<SongDataModel>& list, qint64 index,
                                     MainCoordinator& coordinator) {
    // The index comes from a tapped row and may no longer fit the list.
    if (index < 0 || index >= list.size()) {
        return;
    }
    switch (ContentType(list.at(index).contentType)) {
        case ContentType::s:
            coordinator.openMusicPlayer(list, index, std::nullopt, false);
            return;
        case ContentType::v: {
            QList<VideoDataModel> videos;
            videos.reserve(list.size());
            for (const SongDataModel& item : list) {
                // Songs are converted too, so the video list keeps the same length and index still
                // points at the tapped row.
                videos << toVideoDataModel(item);
            }
            coordinator.gotoMusicVideoPlayer(videos, index);
            return;
        }
        default:
            return;
    }
}

}  // namespace varnoli
