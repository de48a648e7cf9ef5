/*
 * Builds the engine's dependencies from the desktop implementations: Qt Multimedia player factory,
 * Qt audio session, reachability and scheduler, MPRIS now-playing centre, desktop background
 * tasks, the store's downloaded files and the service's streaming paths.
 */
#include "audio/SystemAudioDependencies.h"

#include "audio/ServiceStreamingPaths.h"
#include "audio/StoreDownloadedFiles.h"
#include "platform/media/qt/DesktopBackgroundTasks.h"
#include "platform/media/qt/MprisNowPlayingCenter.h"
#include "platform/media/qt/QtAudioSession.h"
#include "platform/media/qt/QtMediaPlayer.h"
#include "platform/media/qt/QtReachability.h"
#include "platform/media/qt/QtScheduler.h"

namespace varnoli {

AudioPlayerDependencies systemAudioDependencies() {
    // Each call makes a fresh set of objects; nothing is shared between two calls.
    return AudioPlayerDependencies{
        .playerFactory = std::make_shared<platform::QtMediaPlayerFactory>(),
        .audioSession = std::make_shared<platform::QtAudioSession>(),
        .reachability = std::make_shared<platform::QtReachability>(),
        .nowPlayingCenter = std::make_shared<platform::MprisNowPlayingCenter>(),
        .backgroundTasks = std::make_shared<platform::DesktopBackgroundTasks>(),
        .scheduler = std::make_shared<platform::QtScheduler>(),
        .downloads = std::make_shared<StoreDownloadedFiles>(),
        .streamingPaths = std::make_shared<ServiceStreamingPaths>(),
    };
}

}  // namespace varnoli
