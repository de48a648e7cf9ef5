#pragma once

#include "fakes/FakeMediaPlayer.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeSources.h"
#include "fakes/ManualScheduler.h"
#include "models/SongDataModel.h"
#include "screens/music-player/MusicPlayerVM.h"

#include "ProviderTest.h"

#include <QStringList>

#include <memory>

namespace varnoli::test {

// The engine's world for a player under test: fakes of the media player and
// the platform, streaming paths answered by hand, a hand-driven clock, a
// fixed random draw and a fixed date text; requests go to the stub provider.
class PlayerTest : public ProviderTest {
protected:
    static inline const QString kNow = QStringLiteral("2026-03-04 05:06:07");

    MusicPlayerVM::Environment environment() {
        AudioPlayerDependencies engine{players,         session, reachability, nowPlaying,
                                       backgroundTasks, clock,   downloads,    streams};
        return {std::move(engine), [this] { return randomDraw; }, [] { return kNow; }};
    }

    // Song "<id>" with URL key "music/<id>.mp3", or none when `playable` is false.
    static SongDataModel song(const QString& id, const std::optional<QString>& trackType = std::nullopt,
                              bool playable = true);
    static QList<SongDataModel> songs(int count);

    // Answers the last streaming-path request and has its player start; the
    // player made, or null when nothing was asked.
    FakeMediaPlayer* answerAndPlay();
    // History reports the stub received, as "<ContentId> <PlayCount> <TimeCountSecond> <PlayIn> <PlayOut>".
    QStringList historyReports() const;
    // Waits until the stub has `count` history reports, then until nothing more happens.
    QStringList historyReportsOnceSettled(qsizetype count) const;

    std::shared_ptr<FakeMediaPlayerFactory> players = std::make_shared<FakeMediaPlayerFactory>();
    std::shared_ptr<FakeAudioSession> session = std::make_shared<FakeAudioSession>();
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    std::shared_ptr<FakeNowPlayingCenter> nowPlaying = std::make_shared<FakeNowPlayingCenter>();
    std::shared_ptr<FakeBackgroundTasks> backgroundTasks = std::make_shared<FakeBackgroundTasks>();
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    std::shared_ptr<FakeDownloads> downloads = std::make_shared<FakeDownloads>();
    std::shared_ptr<FakeStreamingPaths> streams = std::make_shared<FakeStreamingPaths>();
    double randomDraw = 0.5;
};

}  // namespace varnoli::test
