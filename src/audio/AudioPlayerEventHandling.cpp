/*
 * Reacts on the GUI thread to what the event producers report. onEvent sorts each event by kind,
 * and the handlers move the state among buffering, playing, paused, waitingForConnection, stopped
 * and failed. They also keep the media player's rate, the background task, retries and the
 * delegate in step. Network events record the state at a loss and may reload on return, quality
 * events step one level, retry events reload or give up, and seek events step the position.
 * stateBeforeBuffering_, stateWhenConnectionLost_ and pausedForInterruption_ carry what one event
 * learns to a later one.
 */
#include "audio/AudioItem.h"
#include "audio/AudioPlayer.h"
#include "audio/Overloaded.h"
#include "platform/media/OfflineUrl.h"

#include <cmath>

namespace varnoli {

namespace {

// A time that means something: known and finite.
bool usable(const std::optional<double>& seconds) {
    return seconds && std::isfinite(*seconds);
}

}  // namespace

void AudioPlayer::onEvent(const Event& event, EventProducer& producer) {
    // The producer is passed on so the retry handler can stop the one that gave up.
    std::visit(Overloaded{
                   [&](const PlayerEvent& e) { handlePlayerEvent(e); },
                   [&](NetworkEvent e) { handleNetworkEvent(e); },
                   [&](AudioItemEvent) { updateNowPlayingInfoCenter(); },
                   [&](QualityAdjustmentEvent e) { handleQualityEvent(e); },
                   [&](RetryEvent e) { handleRetryEvent(e, producer); },
                   [&](SeekEvent e) { handleSeekEvent(e); },
               },
               event);
}

void AudioPlayer::handlePlayerEvent(const PlayerEvent& event) {
    using Player = PlayerEvent;
    std::visit(
        Overloaded{
            [&](const Player::LoadedMoreRange& range) {
                if (!currentItem_) {
                    return;
                }
                if (AudioPlayerDelegate* owner = delegate.get()) {
                    owner->audioPlayerDidLoadRange(*this, range.earliest, range.latest);
                }
                if (bufferingStrategy != AudioPlayerBufferingStrategy::waitForPreferredDuration ||
                    state_ != AudioPlayerState::buffering || !player_) {
                    return;
                }
                const std::optional<double> now = player_->currentTime();
                // A playhead before the loaded range means the range says nothing about what lies
                // ahead of it.
                if (!now || *now < range.earliest) {
                    return;
                }
                // With now at 10, a range of 5 to 40 and a preferred 20 seconds, 30 seconds lie
                // ahead and playback starts. isnormal also turns away an exact 0, so an empty lead
                // never starts playback.
                const double loadedAhead = range.latest - *now;
                if (std::isnormal(loadedAhead) && loadedAhead >= preferredBufferDurationBeforePlayback) {
                    playImmediately();
                }
            },
            [&](const Player::LoadedMetadata& loaded) {
                if (!currentItem_ || loaded.metadata.isEmpty()) {
                    return;
                }
                const ItemRef item = currentItem_;
                item->fillMetadata(loaded.metadata);
                if (AudioPlayerDelegate* owner = delegate.get()) {
                    owner->audioPlayerDidUpdateEmptyMetadataOn(*this, *item, loaded.metadata);
                }
            },
            [&](const Player::LoadedDuration& loaded) {
                if (!currentItem_ || !usable(loaded.duration)) {
                    return;
                }
                updateNowPlayingInfoCenter();
                if (AudioPlayerDelegate* owner = delegate.get(); owner != nullptr && currentItem_) {
                    owner->audioPlayerDidFindDuration(*this, *loaded.duration, *currentItem_);
                }
            },
            [&](const Player::Progressed& progressed) {
                if (usable(progressed.time)) {
                    handleProgress(*progressed.time);
                }
            },
            [&](const Player::EndedPlaying& ended) {
                // A platform error ends in failure, while a clean end moves to the next item and
                // stops only when the queue has none.
                if (ended.error) {
                    setState(AudioPlayerState::failed(AudioPlayerError::foundationError(*ended.error)));
                } else if (!moveToNextItem()) {
                    stop();
                }
            },
            [&](const Player::InterruptionEnded& ended) {
                // Acts only on an interruption this player paused for, and resumes only when both
                // the setting and the system allow it.
                if (!pausedForInterruption_) {
                    return;
                }
                if (resumeAfterInterruption && ended.shouldResume) {
                    resume();
                }
                pausedForInterruption_ = false;
                backgroundHandler_.endBackgroundTask();
            },
            [&](const Player::StartedBuffering&) {
                // A stall counts toward lowering quality only when it broke playback and did not
                // come from a quality change.
                if (state_ == AudioPlayerState::playing && !qualityIsBeingChanged_) {
                    countInterruption();
                }
                stateBeforeBuffering_ = state_;
                // Offline items keep buffering without a network, while streamed ones wait for the
                // connection.
                setState(isConnected() || currentItemPlaysOffline() ? AudioPlayerState::buffering
                                                                    : AudioPlayerState::waitingForConnection);
                backgroundHandler_.beginBackgroundTask();
            },
            [&](const Player::ReadyToPlay&) {
                trace_.step("ready to play");
                // resumeConditionHolds picks between playing at rate_ and holding paused at rate
                // 0.
                if (resumeConditionHolds()) {
                    stateBeforeBuffering_.reset();
                    setState(AudioPlayerState::playing);
                    if (player_) {
                        player_->setRate(rate_);
                    }
                    playImmediately();
                } else {
                    if (player_) {
                        player_->setRate(0);
                    }
                    setState(AudioPlayerState::paused);
                }
                // Being ready ends any retry cycle and the background task begun for buffering.
                retryEventProducer_.stopProducingEvents();
                backgroundHandler_.endBackgroundTask();
            },
            [&](const Player::InterruptionBegan&) {
                // Only a player that was buffering or playing pauses and remembers to resume.
                if (state_ != AudioPlayerState::buffering && state_ != AudioPlayerState::playing) {
                    return;
                }
                backgroundHandler_.beginBackgroundTask();
                pausedForInterruption_ = true;
                pause();
            },
            [&](const Player::RouteChanged&) {
                // A loaded source whose clock stopped on the route change is shown as paused;
                // otherwise the state stands.
                if (player_ && player_->hasSource() && player_->isClockStopped()) {
                    setState(AudioPlayerState::paused);
                }
            },
            [&](const Player::SessionMessedUp&) {
                // The session is set up again and the item reloads from stopped, and the reload
                // counts as an interruption.
                dependencies_.audioSession->setPlaybackCategory();
                dependencies_.audioSession->setActive(true);
                setState(AudioPlayerState::stopped);
                countInterruption();
                reloadCurrentItem();
            },
        },
        event.value);
}

void AudioPlayer::handleProgress(double time) {
    // Progress counts only from a loaded source that is ready to play.
    if (!player_ || !player_->hasSource() || !player_->isReadyToPlay()) {
        return;
    }
    // Each tick out of buffering or paused decides afresh whether to play, as ReadyToPlay does.
    if (state_ == AudioPlayerState::buffering || state_ == AudioPlayerState::paused) {
        if (resumeConditionHolds()) {
            stateBeforeBuffering_.reset();
            setState(AudioPlayerState::playing);
            if (player_) {
                player_->setRate(rate_);
            }
        } else {
            if (player_) {
                player_->setRate(0);
            }
            setState(AudioPlayerState::paused);
        }
        backgroundHandler_.endBackgroundTask();
    }
    const std::optional<double> duration = player_ ? player_->duration() : std::nullopt;
    // At 30 seconds of 120, percentageRead is 30/120 × 100 = 25, and an unknown, infinite or zero
    // duration gives 0.
    const float percentageRead =
        usable(duration) && *duration > 0 ? static_cast<float>(time / *duration) * 100 : 0.0f;
    if (AudioPlayerDelegate* owner = delegate.get()) {
        owner->audioPlayerDidUpdateProgressionTo(*this, time, percentageRead);
    }
}

void AudioPlayer::handleNetworkEvent(NetworkEvent event) {
    switch (event) {
        case NetworkEvent::networkChanged:
            return;
        case NetworkEvent::connectionLost:
            // Nothing is saved when there is no item, when the player is already waiting, or when
            // the item plays from a file.
            if (!currentItem_ || state_ == AudioPlayerState::waitingForConnection ||
                currentItemPlaysOffline()) {
                return;
            }
            // The state is kept even when the buffer still holds audio, so a later return can
            // reload; only a dry buffer switches to waitingForConnection.
            stateWhenConnectionLost_ = state_;
            if (player_ && player_->hasSource() && player_->isBufferEmpty()) {
                if (state_ == AudioPlayerState::playing) {
                    countInterruption();
                }
                setState(AudioPlayerState::waitingForConnection);
                backgroundHandler_.beginBackgroundTask();
            }
            return;
        case NetworkEvent::connectionRetrieved: {
            const auto lossDate = networkEventProducer_.connectionLossDate();
            if (!lossDate || !stateWhenConnectionLost_ || !resumeAfterConnectionLoss) {
                return;
            }
            // Negative for a loss in the past, so any loss, however long, passes.
            const double lossIntervalSinceNow =
                platform::Scheduler::Seconds(*lossDate - dependencies_.scheduler->now()).count();
            if (maximumConnectionLossTime > lossIntervalSinceNow &&
                *stateWhenConnectionLost_ != AudioPlayerState::stopped) {
                reloadCurrentItem();
            }
            // Cleared whether or not a reload happened, so one loss answers one return.
            stateWhenConnectionLost_.reset();
            return;
        }
    }
}

void AudioPlayer::handleQualityEvent(QualityAdjustmentEvent event) {
    if (!adjustQualityAutomatically) {
        return;
    }
    // One step at a time: high goes to medium and medium to low, while low ignores goDown and high
    // ignores goUp.
    if (event == QualityAdjustmentEvent::goDown && currentQuality_ != AudioQuality::low) {
        changeQuality(currentQuality_ == AudioQuality::high ? AudioQuality::medium : AudioQuality::low);
    } else if (event == QualityAdjustmentEvent::goUp && currentQuality_ != AudioQuality::high) {
        changeQuality(currentQuality_ == AudioQuality::low ? AudioQuality::medium : AudioQuality::high);
    }
}

void AudioPlayer::handleRetryEvent(RetryEvent event, EventProducer& producer) {
    if (event == RetryEvent::retryAvailable) {
        reloadCurrentItem();
        return;
    }
    // retryFailed fails with maximumRetryCountHit and stops the producer that reported it.
    setState(AudioPlayerState::failed(AudioPlayerError::maximumRetryCountHit()));
    producer.stopProducingEvents();
}

void AudioPlayer::handleSeekEvent(SeekEvent event) {
    const auto* behavior = std::get_if<SeekingChangeTime>(&seekingBehavior);
    // Only the time-stepping behavior uses these events, and only with a source loaded.
    if (behavior == nullptr || !player_ || !player_->hasSource()) {
        return;
    }
    const std::optional<double> now = player_->currentTime();
    if (!usable(now)) {
        return;
    }
    // At 30 seconds with delta 10, backward seeks to 20 and forward to 40.
    seek(event == SeekEvent::seekBackward ? *now - behavior->delta : *now + behavior->delta);
}

bool AudioPlayer::currentItemPlaysOffline() const {
    return currentURL_ && platform::isOfflineURL(*currentURL_);
}

void AudioPlayer::countInterruption() {
    // Each call adds 1 to the interruption count kept by the quality adjustment producer.
    qualityAdjustmentEventProducer_.setInterruptionCount(qualityAdjustmentEventProducer_.interruptionCount() +
                                                         1);
}

}  // namespace varnoli
