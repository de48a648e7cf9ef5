/*
 * Drives the engine's load path. play builds an AudioItemQueue; setCurrentItem and loadCurrentItem
 * release the old media player and activate the audio session; loadPlayableURL picks a downloaded
 * file or asks the streaming-path source; startPlaying sets the state and installs a media player
 * through setPlayer, which wires or unwires the event producers. Asynchronous replies hold a
 * QPointer and are dropped when the engine is gone, and dropped or only reported when another item
 * has become current, judged by content id. setState feeds the now-playing center, background
 * tasks and the delegate; retry, reload and quality change reuse the install steps.
 */
#include "audio/AudioPlayer.h"

#include "audio/AudioItem.h"
#include "core/Log.h"
#include "core/PlayerMessageKey.h"
#include "platform/Url.h"

#include <QPointer>

#include <algorithm>

namespace varnoli {

AudioPlayer::AudioPlayer(AudioPlayerDependencies dependencies, QObject* parent)
    : QObject(parent),
      dependencies_(std::move(dependencies)),
      backgroundHandler_(dependencies_.backgroundTasks),
      networkEventProducer_(dependencies_.reachability, dependencies_.scheduler),
      seekEventProducer_(dependencies_.scheduler),
      qualityAdjustmentEventProducer_(dependencies_.scheduler),
      retryEventProducer_(dependencies_.scheduler),
      currentQuality_(defaultQuality) {
    // All six producers report into this engine's onEvent.
    for (EventProducer* producer : std::initializer_list<EventProducer*>{
             &playerEventProducer_, &networkEventProducer_, &audioItemEventProducer_,
             &qualityAdjustmentEventProducer_, &retryEventProducer_, &seekEventProducer_}) {
        producer->eventListener = this;
    }
    // The handler holds only a QPointer, so a command arriving after the engine is destroyed is
    // ignored.
    dependencies_.nowPlayingCenter->setCommandHandler(
        [self = QPointer(this)](platform::RemoteCommand command) {
            if (self) {
                self->handle(command);
            }
        });
}

AudioPlayer::~AudioPlayer() {
    // stopPlayback rather than stop, so no next media player is prepared on the way out.
    stopPlayback();
}

void AudioPlayer::play(const QList<ItemRef>& items, qint64 startAtIndex) {
    // queue() is null afterwards.
    if (items.isEmpty()) {
        stop();
        queue_.reset();
        return;
    }
    // Each list gets a fresh queue with the current mode and the shared random source, replacing
    // the old queue and its history.
    queue_ = std::make_unique<AudioItemQueue>(items, mode_, dependencies_.random);
    queue_->delegate = this;
    // The index is into the given list; its item is looked up in the queue, which may be shuffled,
    // so index 2 may sit at queue position 0. An out-of-range index starts from position 0.
    if (startAtIndex >= 0 && startAtIndex < items.size()) {
        if (const qint64 at = queue_->position(items.at(startAtIndex).get()); at >= 0) {
            queue_->nextPosition = at;
        }
    }
    // When the delegate refuses every item, nothing new becomes current and any current item
    // carries on.
    if (ItemRef item = queue_->nextItem()) {
        setCurrentItem(std::move(item));
    }
}

void AudioPlayer::setCurrentItem(ItemRef item) {
    // The old item is passed on so loading can tell a new item from a reload of the same one.
    ItemRef previous = std::exchange(currentItem_, std::move(item));
    loadCurrentItem(previous, Resume{});
}

bool AudioPlayer::audioItemQueueShouldConsiderItem(AudioItemQueue&, const AudioItem& item) {
    AudioPlayerDelegate* owner = delegate.get();
    return owner == nullptr || owner->audioPlayerShouldStartPlaying(*this, item);
}

void AudioPlayer::loadCurrentItem(const ItemRef& previous, const Resume& resume) {
    // A null item stops everything.
    if (!currentItem_) {
        stopPlayback();
        return;
    }
    if (player_) {
        // The old player is silenced before setPlayer releases it and unwires its producers.
        player_->setRate(0);
        setPlayer(nullptr);
    }
    currentURL_.reset();
    trace_.begin();
    dependencies_.audioSession->setPlaybackCategory();
    dependencies_.audioSession->setActive(true);
    loadPlayableURL(currentItem_, previous, resume);
}

void AudioPlayer::loadPlayableURL(const ItemRef& item, const ItemRef& previous, const Resume& resume) {
    // Without a content id neither downloads nor the service can be asked; no player is made and
    // the state is not touched.
    if (!item->contentId) {
        return;
    }
    // Compared by pointer: only a different item object counts as new.
    const bool isNewItem = previous != item;
    // A download whose file is gone plays from the network instead.
    const auto file = dependencies_.downloads->downloadedFileURL(*item->contentId);
    trace_.step("downloaded file looked up");
    if (file) {
        startPlaying(*file, true, isNewItem, resume);
        return;
    }
    // A reply never cancels: a late one finds another item current and is dropped.
    fetchStreamingPath(*item, [self = QPointer(this), item, isNewItem, resume](std::optional<QString> path,
                                                                               std::optional<QString> error) {
        if (self) {
            self->streamingPathArrived(item, isNewItem, resume, path, error);
        }
    });
}

void AudioPlayer::streamingPathArrived(const ItemRef& item, bool isNewItem, const Resume& resume,
                                       const std::optional<QString>& path,
                                       const std::optional<QString>& error) {
    trace_.step("stream address arrived");
    // A path for an item no longer current is dropped silently.
    if (path) {
        if (isCurrent(*item)) {
            startPlaying(*path, false, isNewItem, resume);
        }
        return;
    }
    const QString reason = error.value_or(localized(PlayerMessageKey::unableToGetPlayUrl));
    // The delegate hears an address error even for an item no longer current; only the current
    // item is failed.
    if (AudioPlayerDelegate* owner = delegate.get()) {
        owner->audioPlayerPlayerUrlError(*this, reason);
    }
    if (isCurrent(*item)) {
        failCurrentItem(reason);
    }
}

void AudioPlayer::failCurrentItem(const QString& description) {
    setState(AudioPlayerState::failed(AudioPlayerError::foundationError(platform::MediaError{description})));
}

void AudioPlayer::startPlaying(const QString& urlString, bool isLocalFile, bool isNewItem,
                               const Resume& resume) {
    // The current item may have been cleared while the address was on its way.
    if (!currentItem_) {
        return;
    }
    const std::optional<QUrl> url = platform::makeUrl(urlString);
    if (!url) {
        failCurrentItem(localized(PlayerMessageKey::unableToGetPlayUrl));
        return;
    }
    // A local file needs no network and goes straight to playing or paused. A stream without a
    // connection waits in waitingForConnection, remembering whether to come back buffering or
    // paused, and gets no player yet. Otherwise the stream starts buffering.
    if (isLocalFile) {
        setState(resume.paused ? AudioPlayerState::paused : AudioPlayerState::playing);
    } else if (!isConnected()) {
        stateWhenConnectionLost_ = resume.paused ? AudioPlayerState::paused : AudioPlayerState::buffering;
        setState(AudioPlayerState::waitingForConnection);
        backgroundHandler_.beginBackgroundTask();
        return;
    } else {
        setState(resume.paused ? AudioPlayerState::paused : AudioPlayerState::buffering);
    }
    backgroundHandler_.beginBackgroundTask();
    pausedForInterruption_ = false;
    installPlayer(*url);
    // The resume position is sought before the final rate is applied.
    if (player_ && resume.position) {
        player_->seek(*resume.position);
    }
    updateNowPlayingInfoCenter();
    // isNewItem keeps a reload of the same item from being announced again.
    if (AudioPlayerDelegate* owner = delegate.get(); owner != nullptr && isNewItem) {
        owner->audioPlayerWillStartPlaying(*this, *currentItem_);
    }
    if (player_) {
        // playerRate gives 0 while paused, so a paused resume stays silent.
        player_->setRate(playerRate());
    }
}

void AudioPlayer::installPlayer(const QUrl& url) {
    currentURL_ = url;
    // preferredForwardBufferDuration is read here, so a change reaches only later players.
    setPlayer(dependencies_.playerFactory->makePlayer(url, preferredForwardBufferDuration));
    trace_.step("media player made and started");
}

void AudioPlayer::setPlayer(std::shared_ptr<platform::MediaPlayer> player) {
    player_ = std::move(player);
    // Clearing the player unhooks the player and item producers and stops network and quality
    // events.
    if (!player_) {
        playerEventProducer_.setPlayer(nullptr);
        audioItemEventProducer_.setItem(nullptr);
        networkEventProducer_.stopProducingEvents();
        qualityAdjustmentEventProducer_.stopProducingEvents();
        return;
    }
    player_->setVolume(volume_);
    // Waiting to minimize stalling is turned off only for startWhenBufferNotEmpty.
    player_->setWaitsToMinimizeStalling(bufferingStrategy !=
                                        AudioPlayerBufferingStrategy::startWhenBufferNotEmpty);
    player_->setRate(playerRate());
    playerEventProducer_.setPlayer(player_);
    // The item must be set before producing starts, since starting does nothing without an item.
    audioItemEventProducer_.setItem(currentItem_);
    playerEventProducer_.startProducingEvents();
    networkEventProducer_.startProducingEvents();
    audioItemEventProducer_.startProducingEvents();
    qualityAdjustmentEventProducer_.startProducingEvents();
}

void AudioPlayer::setState(AudioPlayerState state) {
    const AudioPlayerState old = std::exchange(state_, std::move(state));
    // The now-playing center is updated even when the state does not change.
    updateNowPlayingInfoCenter();
    // A failure after a failure is a new one all the same: the delegate hears each.
    if (state_ == old && !state_.isFailed()) {
        return;
    }
    // A background task covers buffering, and leaving buffering ends it.
    if (state_ == AudioPlayerState::buffering) {
        backgroundHandler_.beginBackgroundTask();
    } else if (old == AudioPlayerState::buffering) {
        backgroundHandler_.endBackgroundTask();
    }
    if (AudioPlayerDelegate* owner = delegate.get()) {
        owner->audioPlayerDidChangeStateFrom(*this, old, state_);
    }
}

void AudioPlayer::setMode(AudioPlayerMode mode) {
    // Kept for queues built later, even when no queue exists.
    mode_ = mode;
    if (queue_) {
        queue_->setMode(mode);
    }
}

void AudioPlayer::setVolume(float volume) {
    volume_ = volume;
    if (player_) {
        player_->setVolume(volume);
    }
}

void AudioPlayer::setRate(float rate) {
    rate_ = rate;
    // While not playing, only rate_ changes; playerRate hands it to the next player.
    if (state_ != AudioPlayerState::playing) {
        return;
    }
    if (player_) {
        player_->setRate(rate);
    }
    updateNowPlayingInfoCenter();
}

double AudioPlayer::durationWatched() const {
    // Negative reports count as zero.
    return player_ ? std::max(0.0, player_->watchedSeconds()) : 0.0;
}

void AudioPlayer::retryWithFreshURL() {
    // A retry already in flight, or no current item, makes this do nothing.
    if (!currentItem_ || !isNotInRetry_) {
        return;
    }
    isNotInRetry_ = false;
    // Taken now so the fresh player resumes where the old one was; with no player the new one
    // starts at 0.
    const std::optional<double> time = player_ ? player_->currentTime() : std::nullopt;
    log(LogLevel::info, QStringLiteral("fired retry on contentId -> %1 with current time -> %2")
                            .arg(currentItem_->contentId.value_or(QStringLiteral("nil")),
                                 time ? QString::number(*time) : QStringLiteral("nil")));
    fetchStreamingPath(*currentItem_, [self = QPointer(this), item = currentItem_, time](
                                          std::optional<QString> path, std::optional<QString>) {
        if (!self) {
            return;
        }
        // Whatever the reply, this retry is over and the next may start.
        self->isNotInRetry_ = true;
        const std::optional<QUrl> url = path ? platform::makeUrl(*path) : std::nullopt;
        // A missing or bad address, or another current item, leaves the old player as it was.
        if (!url || !self->isCurrent(*item)) {
            return;
        }
        self->pausedForInterruption_ = false;
        self->installPlayer(*url);
        self->updateNowPlayingInfoCenter();
        if (self->player_) {
            self->player_->seek(time.value_or(0));
            self->player_->setRate(self->playerRate());
        }
    });
}

void AudioPlayer::reloadCurrentItem() {
    if (state_ == AudioPlayerState::playing) {
        // A playing item is not reloaded; retry events are stopped instead.
        retryEventProducer_.stopProducingEvents();
        return;
    }
    // The item carries on where it was, and a paused engine stays paused.
    const Resume resume{playerPosition(), !resumeConditionHolds()};
    loadCurrentItem(currentItem_, resume);
}

void AudioPlayer::changeQuality(AudioQuality quality) {
    if (!currentItem_) {
        return;
    }
    const std::optional<QUrl> url = currentItem_->streamURL(quality);
    // With no stream of that quality nothing changes, currentQuality_ included.
    if (!url) {
        return;
    }
    const std::optional<double> position = playerPosition();
    // The flag is true only while the source is swapped and sought. Without a player only
    // currentQuality_ changes and the URL is not stored.
    qualityIsBeingChanged_ = true;
    if (player_) {
        currentURL_ = *url;
        player_->replaceSource(*url);
        if (position) {
            player_->seek(*position);
        }
    }
    qualityIsBeingChanged_ = false;
    currentQuality_ = quality;
}

bool AudioPlayer::isCurrent(const AudioItem& item) const {
    // Compared by content id, not identity: another object with the same id counts as current, and
    // two items both without an id match.
    return currentItem_ && currentItem_->contentId == item.contentId;
}

void AudioPlayer::fetchStreamingPath(const AudioItem& item, StreamingPathSource::Completion completion) {
    // Absent fields are sent as empty strings.
    dependencies_.streamingPaths->fetchStreamingPath(
        StreamingPathQuery{
            .urlKey = item.urlKey.value_or(QString()),
            .contentType = item.contentType.value_or(QString()),
            .podcastShowCode = item.podcastShowCode.value_or(QString()),
            .trackType = item.trackType.value_or(QString()),
        },
        std::move(completion));
    trace_.step("stream address asked");
    // Setting a player up takes about as long as the request: both at once.
    dependencies_.playerFactory->preparePlayer();
    trace_.step("next media player prepared");
}

std::optional<double> AudioPlayer::playerPosition() const {
    // No player or no source gives no position, so a reload starts from the beginning.
    if (!player_ || !player_->hasSource()) {
        return std::nullopt;
    }
    return player_->currentTime();
}

float AudioPlayer::playerRate() const {
    return state_ == AudioPlayerState::paused ? 0.0f : rate_;
}

bool AudioPlayer::resumeConditionHolds() const {
    const auto wasPaused = [](const std::optional<AudioPlayerState>& state) {
        return state && *state == AudioPlayerState::paused;
    };
    // Resuming is allowed only when neither the current state nor either remembered state is
    // paused.
    return state_ != AudioPlayerState::paused && !wasPaused(stateWhenConnectionLost_) &&
           !wasPaused(stateBeforeBuffering_);
}

bool AudioPlayer::isConnected() const {
    // Any connection other than unavailable counts as connected.
    return dependencies_.reachability->connection() != platform::Reachability::Connection::unavailable;
}

}  // namespace varnoli
