/*
 * Carries out the video screen's storage and network requests. Downloads, favourites and download
 * removals go through shared helpers on the video converted to a SongDataModel. Watch later goes
 * to the local database, and history and sharing go to the API and the coordinator. Only downloads
 * report back to the screen, through weak callbacks.
 */
#include "screens/music-video-player/MusicVideoPlayerVM.h"

#include "api/UserTracking.h"
#include "common/ItemDownload.h"
#include "common/detail-page/DetailSongActions.h"
#include "core/AppData.h"
#include "core/CurrentDateString.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ContentConversions.h"

#include <cmath>

namespace varnoli {

MusicVideoPlayerVM::MusicVideoPlayerVM(MusicVideoPlayerVMProtocol* screen) : delegate(screen) {}

bool MusicVideoPlayerVM::isSignedIn() {
    // Signed in means a login token is stored.
    return AppData::shared().loginToken().has_value();
}

void MusicVideoPlayerVM::startVideoDownload(const VideoDataModel& video) {
    // Each callback holds its own copy of the weak reference and does nothing if the screen is
    // gone by the time the download reports.
    const WeakRef<MusicVideoPlayerVMProtocol> screen = delegate;
    startDownload(toSongDataModel(video),
                  DownloadReports{.downloadStarted =
                                      [screen] {
                                          if (screen) {
                                              screen->videoDownloadStarted();
                                          }
                                      },
                                  .downloadCompleted =
                                      [screen] {
                                          if (screen) {
                                              screen->videoDownloadFinished();
                                          }
                                      },
                                  .downloadRefused =
                                      [screen](const QString& message) {
                                          if (screen) {
                                              screen->videoDownloadRefused(message);
                                          }
                                      }},
                  this);
}

void MusicVideoPlayerVM::trackVideoHistory(double seconds, const VideoDataModel& video) {
    const QString now = currentDateString();
    // Seconds are truncated toward zero, so 93.8 becomes 93. The same timestamp fills both date
    // arguments, and the result passed to the completion is ignored.
    APIServiceCore::UserTracking::trackUserHistory(
        video.contentID, video.contentType, QStringLiteral("1"), static_cast<qint64>(std::trunc(seconds)),
        now, now, QString(), [](bool) {}, this);
}

void MusicVideoPlayerVM::setFavourite(const VideoDataModel& video, bool favourite) const {
    varnoli::setFavourite(toSongDataModel(video), favourite);
}

void MusicVideoPlayerVM::setWatchLater(const VideoDataModel& video, bool saved) const {
    const DatabaseHandler store{viewContext()};
    if (saved) {
        store.saveWatchLater(video);
    } else {
        // Removal goes by content ID alone.
        store.removeWatchLaterBy(video.contentID);
    }
}

void MusicVideoPlayerVM::removeDownload(const VideoDataModel& video) const {
    varnoli::removeDownload(toSongDataModel(video));
}

void MusicVideoPlayerVM::share(const std::shared_ptr<MainCoordinator>& coordinator,
                               const VideoDataModel& video) const {
    shareWithHost(coordinator, video.contentID, video.contentType);
}

}  // namespace varnoli
