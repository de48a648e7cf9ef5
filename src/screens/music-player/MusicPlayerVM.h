#pragma once

#include "audio/AudioPlayer.h"
#include "audio/ImageLoaderArtwork.h"
#include "models/SongDataModel.h"
#include "screens/music-player/ListeningHistory.h"
#include "screens/music-player/MusicPlayerVMProtocol.h"

#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace varnoli {

// The player's rules: turns the screen's songs into engine items, carries
// out its commands, reports what the engine does back to it, reports
// listening history, restarts live streams that stall and asks for a fresh
// address when an ordinary stream stands still.
class MusicPlayerVM : public QObject, public AudioPlayerDelegate {
    Q_OBJECT

public:
    using ItemRef = std::shared_ptr<AudioItem>;
    // A number from 0 (inclusive) to 1 (exclusive).
    using RandomFraction = std::function<double()>;

    struct Environment {
        AudioPlayerDependencies engine;
        RandomFraction random;
        ListeningHistory::Clock now;
    };
    // The engine on this machine, a system random source and the local clock.
    static Environment systemEnvironment();

    // Nothing plays until the screen says so.
    MusicPlayerVM(MusicPlayerVMProtocol& delegate, Environment environment, QObject* parent = nullptr);
    ~MusicPlayerVM() override;

    // One slot per song, in the list's order; a song without a usable address has none.
    const QList<ItemRef>& playItems() const { return playItems_; }
    qint64 playIndex() const { return playIndex_; }
    AudioPlayer& player() { return *player_; }

    // Takes a new list without playing it.
    void setItems(const QList<SongDataModel>& songs, qint64 index);
    // Plays the list from the song at `index`.
    void play(qint64 index);
    // Paused resumes, playing pauses, anything else plays from `playIndex`.
    void togglePlayPause();
    // `fraction` of the current item's duration.
    void seekFromSlider(double fraction);
    void toggleShuffle();
    // `repeat` is the screen's setting: 0 off, 2 repeat one, 4 repeat all.
    void changeRepeatMode(AudioPlayerMode repeat, bool shuffle);
    void startDownload(const SongDataModel& song);

    void audioPlayerDidChangeStateFrom(AudioPlayer&, const AudioPlayerState& from,
                                       const AudioPlayerState& to) override;
    bool audioPlayerShouldStartPlaying(AudioPlayer&, const AudioItem& item) override;
    void audioPlayerWillStartPlaying(AudioPlayer&, AudioItem& item) override;
    void audioPlayerDidUpdateProgressionTo(AudioPlayer&, double time, float percentageRead) override;

private:
    enum class RestartKind { buffering, connection };

    // Starts the engine on the playable items from the song at `index`.
    void startEngine(qint64 index);
    const AudioItem* itemAtPlayIndex() const;
    bool playIndexIsLive() const;
    void invalidateHistoryTimer();
    void armHistoryTimer();
    void historyTick();
    void scheduleLiveRestart(double seconds, RestartKind kind);
    void liveRestart(RestartKind kind);
    void postLiveHistoryLater(const AudioItem& item);

    MusicPlayerVMProtocol& delegate_;
    RandomFraction random_;
    std::shared_ptr<platform::Scheduler> scheduler_;
    ImageLoaderArtwork artwork_;
    std::unique_ptr<AudioPlayer> player_;
    QList<ItemRef> playItems_;
    qint64 playIndex_ = 0;
    ListeningHistory history_;
    std::unique_ptr<platform::ScheduledWork> historyTimer_;
    std::unique_ptr<platform::ScheduledWork> liveRestart_;
    // Pending live-history reports, each gone once sent.
    std::map<quint64, std::unique_ptr<platform::ScheduledWork>> liveHistories_;
    quint64 lastLiveHistory_ = 0;
    std::optional<double> stallTime_;
    int stalledTicks_ = 0;
};

}  // namespace varnoli
