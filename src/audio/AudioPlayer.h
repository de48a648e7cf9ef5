#pragma once

#include "audio/AudioItemEventProducer.h"
#include "audio/AudioItemQueue.h"
#include "audio/AudioPlayerDelegate.h"
#include "audio/AudioPlayerTypes.h"
#include "audio/AudioSources.h"
#include "audio/BackgroundHandler.h"
#include "audio/EventProducer.h"
#include "audio/NetworkEventProducer.h"
#include "audio/PlayTrace.h"
#include "audio/PlayerEventProducer.h"
#include "audio/QualityAdjustmentEventProducer.h"
#include "audio/RetryEventProducer.h"
#include "audio/SeekEventProducer.h"
#include "platform/media/AudioSession.h"
#include "platform/media/BackgroundTasks.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/NowPlayingCenter.h"
#include "platform/media/Reachability.h"
#include "platform/media/Scheduler.h"
#include "ui/Event.h"

#include <QObject>

#include <memory>
#include <optional>

namespace varnoli {

class AudioItem;

// What the engine plays on and talks to.
struct AudioPlayerDependencies {
    std::shared_ptr<platform::MediaPlayerFactory> playerFactory;
    std::shared_ptr<platform::AudioSession> audioSession;
    std::shared_ptr<platform::Reachability> reachability;
    std::shared_ptr<platform::NowPlayingCenter> nowPlayingCenter;
    std::shared_ptr<platform::BackgroundTaskCreator> backgroundTasks;
    std::shared_ptr<platform::Scheduler> scheduler;
    std::shared_ptr<DownloadedFileFinder> downloads;
    std::shared_ptr<StreamingPathSource> streamingPaths;
    // Shuffles every queue the engine builds.
    AudioItemQueue::RandomSource random = AudioItemQueue::systemRandom();
};

// The audio engine. Given a list of items it plays each one from its
// downloaded file, or else from the address the service gives for it,
// follows the media player from buffering to the end of the item, moves
// through its queue, and survives stalls, interruptions and network loss.
// It lives on the GUI thread and tells its delegate everything there.
class AudioPlayer : public QObject, public EventListener, public AudioItemQueueDelegate {
    Q_OBJECT

public:
    using SeekingBehavior = AudioPlayerSeekingBehavior;
    using ItemRef = std::shared_ptr<AudioItem>;

    explicit AudioPlayer(AudioPlayerDependencies dependencies, QObject* parent = nullptr);
    // Stops first.
    ~AudioPlayer() override;

    WeakRef<AudioPlayerDelegate> delegate;

    // Settings read as events arrive.
    double maximumConnectionLossTime = 60;
    bool adjustQualityAutomatically = true;
    AudioQuality defaultQuality = AudioQuality::medium;
    bool resumeAfterInterruption = true;
    bool resumeAfterConnectionLoss = true;
    AudioPlayerBufferingStrategy bufferingStrategy = AudioPlayerBufferingStrategy::playerDefault;
    double preferredBufferDurationBeforePlayback = 60;
    double preferredForwardBufferDuration = 0;
    SeekingBehavior seekingBehavior = SeekingMultiplyRate{2.0f};

    // Plays the list from the item at the index; an empty list stops.
    void play(const QList<ItemRef>& items, qint64 startAtIndex);

    const ItemRef& currentItem() const { return currentItem_; }
    // Loads the item (the same one again included); none stops.
    void setCurrentItem(ItemRef item);
    AudioItemQueue* queue() const { return queue_.get(); }
    // The media player of the current item, while one exists.
    platform::MediaPlayer* player() const { return player_.get(); }

    const AudioPlayerState& state() const { return state_; }
    const std::optional<AudioPlayerState>& stateWhenConnectionLost() const {
        return stateWhenConnectionLost_;
    }
    AudioQuality currentQuality() const { return currentQuality_; }
    // Seconds the current media player has played.
    double durationWatched() const;

    AudioPlayerMode mode() const { return mode_; }
    // Also rearranges the queue.
    void setMode(AudioPlayerMode mode);
    float volume() const { return volume_; }
    void setVolume(float volume);
    float rate() const { return rate_; }
    // Reaches the media player only while playing; the next player takes it otherwise.
    void setRate(float rate);

    // Fetches a fresh address for the current item and carries on at the
    // same time. One retry at a time.
    void retryWithFreshURL();
    // Loads the current item again at its position, unless it plays.
    void reloadCurrentItem();
    // Switches to the item's own stream of that quality, when it has one.
    void changeQuality(AudioQuality quality);

    // Also has the next media player set up, so a play from rest starts sooner.
    void stop();
    void pause();
    void resume();
    void playImmediately();
    // The item before, or the current one from its start.
    void previous();
    void seek(double seconds);
    void beginSeeking(bool backward);
    void endSeeking(bool backward);
    // Play, pause, stop, toggle, next, previous and the seek buttons, from
    // the host's remote-control events or the system's media controls.
    void remoteControlReceived(const ui::Event& event);
    void handle(platform::RemoteCommand command);
    void updateNowPlayingInfoCenter();

    void onEvent(const Event& event, EventProducer& producer) override;
    bool audioItemQueueShouldConsiderItem(AudioItemQueue& queue, const AudioItem& item) override;

private:
    // How a reloaded item carries on.
    struct Resume {
        std::optional<double> position;
        bool paused = false;
    };

    // stop() without readying the next media player.
    void stopPlayback();
    void loadCurrentItem(const ItemRef& previous, const Resume& resume);
    void loadPlayableURL(const ItemRef& item, const ItemRef& previous, const Resume& resume);
    void streamingPathArrived(const ItemRef& item, bool isNewItem, const Resume& resume,
                              const std::optional<QString>& path, const std::optional<QString>& error);
    void startPlaying(const QString& urlString, bool isLocalFile, bool isNewItem, const Resume& resume);
    void installPlayer(const QUrl& url);
    void setPlayer(std::shared_ptr<platform::MediaPlayer> player);
    void setState(AudioPlayerState state);
    void failCurrentItem(const QString& description);

    bool isCurrent(const AudioItem& item) const;
    // Asks for the item's stream address, and has the next media player set
    // up while the answer is on its way.
    void fetchStreamingPath(const AudioItem& item, StreamingPathSource::Completion completion);
    std::optional<double> playerPosition() const;
    // The rate a media player gets: none while paused.
    float playerRate() const;
    bool resumeConditionHolds() const;
    bool isConnected() const;
    bool currentItemPlaysOffline() const;
    void countInterruption();
    bool moveToNextItem();

    void handlePlayerEvent(const PlayerEvent& event);
    void handleProgress(double time);
    void handleNetworkEvent(NetworkEvent event);
    void handleQualityEvent(QualityAdjustmentEvent event);
    void handleRetryEvent(RetryEvent event, EventProducer& producer);
    void handleSeekEvent(SeekEvent event);

    AudioPlayerDependencies dependencies_;
    BackgroundHandler backgroundHandler_;
    NetworkEventProducer networkEventProducer_;
    PlayerEventProducer playerEventProducer_;
    SeekEventProducer seekEventProducer_;
    QualityAdjustmentEventProducer qualityAdjustmentEventProducer_;
    AudioItemEventProducer audioItemEventProducer_;
    RetryEventProducer retryEventProducer_;

    std::unique_ptr<AudioItemQueue> queue_;
    bool isNotInRetry_ = true;
    std::shared_ptr<platform::MediaPlayer> player_;
    ItemRef currentItem_;
    // What the current item's media player was given.
    std::optional<QUrl> currentURL_;
    AudioPlayerMode mode_;
    float volume_ = 1.0f;
    float rate_ = 1.0f;
    AudioPlayerState state_ = AudioPlayerState::stopped;
    AudioQuality currentQuality_;
    bool pausedForInterruption_ = false;
    bool qualityIsBeingChanged_ = false;
    std::optional<AudioPlayerState> stateBeforeBuffering_;
    std::optional<AudioPlayerState> stateWhenConnectionLost_;
    PlayTrace trace_;
};

}  // namespace varnoli
