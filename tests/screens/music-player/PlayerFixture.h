#pragma once

#include "fakes/EngineFakes.h"
#include "models/SongDataModel.h"
#include "screens/music-player/MusicPlayerVM.h"

#include "ProviderTest.h"

#include <QStringList>

#include <memory>

namespace varnoli::test {

// The engine's world for a player under test: the engine's fakes, a fixed
// random draw and a fixed date text; requests go to the stub provider.
class PlayerTest : public ProviderTest, protected EngineFakes {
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
    // Song "<id>" whose artwork the stub serves.
    SongDataModel pictured(const QString& id) const;

    // Answers the last streaming-path request and has its player start; the
    // player made, or null when nothing was asked.
    FakeMediaPlayer* answerAndPlay();
    // History reports the stub received, as "<ContentId> <PlayCount> <TimeCountSecond> <PlayIn> <PlayOut>",
    // sorted.
    QStringList historyReports() const;
    // Waits until the stub has `count` history reports, then until nothing more happens.
    QStringList historyReportsOnceSettled(qsizetype count) const;

    double randomDraw = 0.5;
};

}  // namespace varnoli::test
