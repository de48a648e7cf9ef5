#pragma once

#include "audio/AudioPlayer.h"
#include "fakes/FakeMediaPlayer.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeSources.h"
#include "fakes/ManualScheduler.h"

#include <memory>

namespace varnoli::test {

// Everything an engine plays on and talks to, faked: media players,
// reachability, session, now-playing centre, background tasks, downloads,
// streaming paths answered by hand and a hand-driven clock.
struct EngineFakes {
    // The engine's dependencies on these fakes; its queues shuffle with `random`.
    AudioPlayerDependencies dependencies(
        AudioItemQueue::RandomSource random = AudioItemQueue::systemRandom()) const {
        return AudioPlayerDependencies{
            .playerFactory = players,
            .audioSession = session,
            .reachability = reachability,
            .nowPlayingCenter = nowPlaying,
            .backgroundTasks = backgroundTasks,
            .scheduler = clock,
            .downloads = downloads,
            .streamingPaths = streams,
            .random = std::move(random),
        };
    }

    std::shared_ptr<FakeMediaPlayerFactory> players = std::make_shared<FakeMediaPlayerFactory>();
    std::shared_ptr<FakeAudioSession> session = std::make_shared<FakeAudioSession>();
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    std::shared_ptr<FakeNowPlayingCenter> nowPlaying = std::make_shared<FakeNowPlayingCenter>();
    std::shared_ptr<FakeBackgroundTasks> backgroundTasks = std::make_shared<FakeBackgroundTasks>();
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    std::shared_ptr<FakeDownloads> downloads = std::make_shared<FakeDownloads>();
    std::shared_ptr<FakeStreamingPaths> streams = std::make_shared<FakeStreamingPaths>();
};

}  // namespace varnoli::test
