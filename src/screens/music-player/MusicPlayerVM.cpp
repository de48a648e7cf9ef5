/*
 * Wraps an AudioPlayer engine for the player screen. setItems keeps one slot per song, null where
 * a song cannot play; startEngine hands the engine only the non-null slots; and the engine's
 * delegate callbacks are turned into the screen's protocol calls. playIndex_ is a position in the
 * full list, and engine reports are mapped back to it by item identity. While the engine plays, a
 * one-second timer feeds ListeningHistory and watches for a stream whose time stands still. Live
 * streams that stall or fail are restarted after a delay, while ordinary ones ask the engine for a
 * fresh address. All timed work goes through scheduler_ and is held as ScheduledWork handles; the
 * code cancels a piece of work by dropping its handle.
 */
#include "screens/music-player/MusicPlayerVM.h"

#include "api/UserTracking.h"
#include "audio/AudioItem.h"
#include "audio/SystemAudioDependencies.h"
#include "common/ItemDownload.h"
#include "core/CurrentDateString.h"
#include "core/Log.h"
#include "core/PlayerMessageKey.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace varnoli {

namespace {

using Seconds = platform::Scheduler::Seconds;

constexpr Seconds kHistoryTick{1.0};
// Seconds a live stream may keep buffering before it is restarted.
constexpr double kBufferingRestartDelay = 6.0;
// Seconds before a live stream that is waiting for a connection, or has failed, is restarted.
constexpr double kConnectionRestartDelay = 3.0;
// Live history goes out at a random moment within this span.
constexpr double kLiveHistorySpread = 6.0;
// Ticks of a standing stream before a fresh address is asked for.
constexpr int kStalledTicks = 7;

const QString kLive = QStringLiteral("LM");

// The comparison ignores case, because the track type is upper-cased first; a missing type is not
// live.
bool isLive(const std::optional<QString>& trackType) {
    return trackType && trackType->toUpper() == kLive;
}

}  // namespace

MusicPlayerVM::Environment MusicPlayerVM::systemEnvironment() {
    // generateDouble gives a value in [0, 1), which is the range RandomFraction promises.
    return Environment{systemAudioDependencies(), [] { return QRandomGenerator::global()->generateDouble(); },
                       currentDateString};
}

MusicPlayerVM::MusicPlayerVM(MusicPlayerVMProtocol& delegate, Environment environment, QObject* parent)
    : QObject(parent),
      delegate_(delegate),
      random_(std::move(environment.random)),
      scheduler_(environment.engine.scheduler),
      player_(std::make_unique<AudioPlayer>(std::move(environment.engine))),
      history_(std::move(environment.now)) {
    player_->setMode(AudioPlayerMode());
    // The engine keeps a plain pointer back to this object; the destructor clears it.
    player_->delegate = this;
}

MusicPlayerVM::~MusicPlayerVM() {
    // The history timer is dropped first, so its callback cannot run against a half-destroyed
    // object.
    invalidateHistoryTimer();
    player_->delegate = nullptr;
}

void MusicPlayerVM::setItems(const QList<SongDataModel>& songs, qint64 index) {
    playItems_.clear();
    for (const SongDataModel& song : songs) {
        // fromTrack can give a null slot for a song without a usable address; the slot is kept so
        // list positions still match the screen's.
        playItems_ << AudioItem::fromTrack(song, &artwork_);
    }
    // Only recorded here; nothing starts playing until play() or togglePlayPause().
    playIndex_ = index;
    invalidateHistoryTimer();
}

void MusicPlayerVM::play(qint64 index) {
    invalidateHistoryTimer();
    startEngine(index);
}

void MusicPlayerVM::startEngine(qint64 index) {
    // Leaving the item for a new start is reported before the engine lets go of it.
    history_.watched(player_->durationWatched());
    history_.leave();
    // The engine takes only items it can play. The song at `index` starts,
    // or else the next playable one; going back, only that song: searching
    // on from it would land on the song being left.
    const bool backward = index < playIndex_;
    // Example: slots [A, null, C, D]. Going forward to index 1, C is the first playable slot after
    // it, so start is 1 and playable is [A, C, D]. Going back from 3 to 1, only slot 1 itself may
    // start; it is null, start stays -1, and a failure is reported.
    QList<ItemRef> playable;
    qint64 start = -1;
    for (qint64 at = 0; at < playItems_.size(); ++at) {
        if (const ItemRef& item = playItems_.at(at)) {
            if (start < 0 && (at == index || (at > index && !backward))) {
                start = playable.size();
            }
            playable << item;
        }
    }
    // An empty list skips the failure and hands the engine an empty list at position 0.
    if (start < 0 && !playItems_.isEmpty()) {
        playIndex_ = index;
        player_->stop();
        delegate_.playingState(AudioPlayerState::failed(AudioPlayerError::foundationError(
            platform::MediaError{localized(PlayerMessageKey::unableToGetPlayUrl)})));
        return;
    }
    player_->play(playable, std::max<qint64>(start, 0));
}

void MusicPlayerVM::togglePlayPause() {
    switch (player_->state().stateCase()) {
        case AudioPlayerState::paused:
            player_->resume();
            return;
        case AudioPlayerState::playing:
            player_->pause();
            return;
        default:
            // A play index one past the end is moved back to the last song before restarting.
            if (playIndex_ == playItems_.size()) {
                --playIndex_;
            }
            invalidateHistoryTimer();
            startEngine(playIndex_);
    }
}

void MusicPlayerVM::seekFromSlider(double fraction) {
    platform::MediaPlayer* media = player_->player();
    const std::optional<double> duration = media != nullptr ? media->duration() : std::nullopt;
    // Without a known duration, or with a NaN one, the seek is dropped; otherwise 0.5 of 200
    // seconds seeks to 100.
    if (!duration || std::isnan(*duration)) {
        return;
    }
    player_->seek(*duration * fraction);
}

// Only the shuffle bit flips, so the mode stays what both buttons show.
void MusicPlayerVM::toggleShuffle() {
    player_->setMode(player_->mode().symmetricDifference(AudioPlayerMode::shuffle));
}

void MusicPlayerVM::changeRepeatMode(AudioPlayerMode repeat, bool shuffle) {
    // Repeat-one always drops shuffle; off and repeat-all keep shuffle when it is asked for; any
    // other value leaves the mode as it is.
    if (repeat == AudioPlayerMode::repeatOne) {
        player_->setMode(AudioPlayerMode::repeatOne);
    } else if (repeat.isEmpty() || repeat == AudioPlayerMode::repeatAll) {
        player_->setMode(shuffle ? repeat.unionWith(AudioPlayerMode::shuffle) : repeat);
    }
}

void MusicPlayerVM::startDownload(const SongDataModel& song) {
    varnoli::startDownload(
        song,
        DownloadReports{
            .downloadStarted = [this] { delegate_.downloadStarted(); },
            .downloadCompleted = [this] { delegate_.downloadCompleted(); },
            .downloadRefused = [this](const QString& message) { delegate_.downloadRefused(message); }},
        this);
}

void MusicPlayerVM::audioPlayerDidChangeStateFrom(AudioPlayer&, const AudioPlayerState& from,
                                                  const AudioPlayerState& to) {
    // Every change is forwarded first and the history timer is stopped; only the playing case arms
    // it again.
    delegate_.playingState(to);
    invalidateHistoryTimer();
    switch (to.stateCase()) {
        case AudioPlayerState::buffering:
            log(LogLevel::info, QStringLiteral("Buffering"));
            scheduleLiveRestart(kBufferingRestartDelay, RestartKind::buffering);
            break;
        case AudioPlayerState::playing:
            delegate_.showPlayingControls();
            history_.enteredPlaying();
            armHistoryTimer();
            log(LogLevel::info, QStringLiteral("playing"));
            break;
        case AudioPlayerState::paused:
            delegate_.showPausedControls();
            log(LogLevel::info, QStringLiteral("Paused"));
            break;
        case AudioPlayerState::stopped:
            log(LogLevel::info, QStringLiteral("Stopped"));
            history_.leave();
            delegate_.showStoppedControls();
            break;
        case AudioPlayerState::waitingForConnection:
            log(LogLevel::info, QStringLiteral("waiting for connection"));
            scheduleLiveRestart(kConnectionRestartDelay, RestartKind::connection);
            break;
        case AudioPlayerState::Case::failed:
            log(LogLevel::alert, to.error() ? to.error()->localizedDescription() : QString());
            // A failure that follows a failure is only shown: the fresh address
            // or the restart was tried already.
            if (from.isFailed()) {
                break;
            }
            // A live stream waits and restarts; any other stream asks the engine once for a fresh
            // address.
            if (playIndexIsLive()) {
                scheduleLiveRestart(kConnectionRestartDelay, RestartKind::connection);
            } else {
                player_->retryWithFreshURL();
            }
            break;
    }
}

bool MusicPlayerVM::audioPlayerShouldStartPlaying(AudioPlayer&, const AudioItem& item) {
    // The queue is about to move on: the item that played is left.
    history_.watched(player_->durationWatched());
    history_.leave();
    if (isLive(item.trackType)) {
        postLiveHistoryLater(item);
    }
    // The start is never refused; this callback only closes the history of the item being left.
    return true;
}

void MusicPlayerVM::audioPlayerWillStartPlaying(AudioPlayer&, AudioItem& item) {
    log(LogLevel::info, QStringLiteral("Will Play"));
    // Every start counts on its own, a repeat of the same item included.
    history_.begin(item);
    // When the queue moves on while already playing, no state change follows, so playing time is
    // counted from here.
    if (player_->state() == AudioPlayerState::playing) {
        history_.enteredPlaying();
    }
    // Looks the item up by address; items the engine holds are the same shared objects as
    // playItems_. If the item is not found, `at` equals the size and nothing is reported.
    const qsizetype at = std::ranges::find_if(std::as_const(playItems_),
                                              [&item](const ItemRef& each) { return each.get() == &item; }) -
                         playItems_.cbegin();
    if (at < playItems_.size()) {
        delegate_.currentPlaying(at);
        playIndex_ = at;
    }
    delegate_.playingState(player_->state());
}

void MusicPlayerVM::audioPlayerDidUpdateProgressionTo(AudioPlayer&, double time, float percentageRead) {
    history_.watched(player_->durationWatched());
    // The engine reports 0 to 100, and the screen takes 0 to 1: 42 becomes 0.42.
    delegate_.updateProgress(percentageRead / 100.0f, time);
}

const AudioItem* MusicPlayerVM::itemAtPlayIndex() const {
    return playIndex_ >= 0 && playIndex_ < playItems_.size() ? playItems_.at(playIndex_).get() : nullptr;
}

bool MusicPlayerVM::playIndexIsLive() const {
    const AudioItem* item = itemAtPlayIndex();
    return item != nullptr && isLive(item->trackType);
}

void MusicPlayerVM::invalidateHistoryTimer() {
    historyTimer_.reset();
}

void MusicPlayerVM::armHistoryTimer() {
    // Each run re-arms the timer before ticking, so a state change caused by the tick still
    // cancels the new timer through invalidateHistoryTimer.
    historyTimer_ = scheduler_->scheduleOnce(kHistoryTick, [this] {
        armHistoryTimer();
        historyTick();
    });
}

void MusicPlayerVM::historyTick() {
    history_.tick();
    history_.watched(player_->durationWatched());
    platform::MediaPlayer* media = player_->player();
    if (media == nullptr || itemAtPlayIndex() == nullptr || playIndexIsLive()) {
        return;
    }
    const std::optional<double> time = media->currentTime();
    // Any change of the playback time, a missing time included, starts the stall count again.
    if (time != stallTime_) {
        stallTime_ = time;
        stalledTicks_ = 0;
        return;
    }
    // After seven ticks of the same time, that is about seven seconds, a fresh address is asked
    // for and the count restarts.
    if (++stalledTicks_ == kStalledTicks) {
        stalledTicks_ = 0;
        player_->retryWithFreshURL();
    }
}

void MusicPlayerVM::scheduleLiveRestart(double seconds, RestartKind kind) {
    // Only one restart may be pending at a time, and only for a live item.
    if (liveRestart_ || !playIndexIsLive()) {
        return;
    }
    liveRestart_ = scheduler_->scheduleOnce(Seconds(seconds), [this, kind] { liveRestart(kind); });
}

void MusicPlayerVM::liveRestart(RestartKind kind) {
    liveRestart_.reset();
    if (!playIndexIsLive()) {
        return;
    }
    const AudioPlayerState::Case state = player_->state().stateCase();
    // The restart goes ahead only if the state that scheduled it still holds: buffering for a
    // buffering restart, and failed or waiting for a connection for a connection restart.
    const bool due = kind == RestartKind::buffering ? state == AudioPlayerState::buffering
                                                    : state == AudioPlayerState::Case::failed ||
                                                          state == AudioPlayerState::waitingForConnection;
    if (!due) {
        return;
    }
    player_->stop();
    invalidateHistoryTimer();
    startEngine(playIndex_);
}

void MusicPlayerVM::postLiveHistoryLater(const AudioItem& item) {
    // A show code is what makes a live item a podcast; items without one have an empty code.
    if (!item.contentType || item.podcastShowCode.value_or(QString()).isEmpty()) {
        return;
    }
    const QString contentId = item.contentId.value_or(QString());
    // The report's content type is the item's type followed by its show code.
    const QString contentType = *item.contentType + *item.podcastShowCode;
    // Each pending report is kept under its own id, so several can wait at once and each removes
    // its own handle once sent.
    const quint64 id = ++lastLiveHistory_;
    liveHistories_[id] =
        scheduler_->scheduleOnce(Seconds(random_() * kLiveHistorySpread), [this, id, contentId, contentType] {
            APIServiceCore::UserTracking::livePodcastTracking(QStringLiteral("PD"), contentId, contentType);
            liveHistories_.erase(id);
        });
}

}  // namespace varnoli
