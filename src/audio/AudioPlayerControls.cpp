/*
 * Turns transport requests and remote commands into calls on the media player, the queue, the
 * audio session and the retry and seek producers, then mirrors the result in the now-playing
 * center. handle routes each remote command to one of these methods. pause and playImmediately
 * pair the beginning and ending of a background task. resume restarts the retry producer that
 * pause, stopPlayback and playImmediately stop.
 */
#include "audio/AudioItem.h"
#include "audio/AudioPlayer.h"
#include "audio/NowPlaying.h"
#include "audio/Overloaded.h"
#include "audio/RemoteControlEvent.h"

#include <cmath>

namespace varnoli {

namespace {

// Lets only a known, finite time through, so a NaN or infinite value reaches the now-playing
// center as absent.
std::optional<double> finite(std::optional<double> seconds) {
    return seconds && std::isfinite(*seconds) ? seconds : std::nullopt;
}

}  // namespace

void AudioPlayer::stop() {
    stopPlayback();
    // From rest, the next play need not wait for a media player to be set up.
    dependencies_.playerFactory->preparePlayer();
}

void AudioPlayer::stopPlayback() {
    // Retries stop first so none reloads an item while it is torn down, and the rate drops to 0
    // before the player is let go.
    retryEventProducer_.stopProducingEvents();
    if (player_) {
        player_->setRate(0);
        setPlayer(nullptr);
    }
    if (currentItem_) {
        // Clearing the item stops once more, from within.
        setCurrentItem(nullptr);
    }
    // With the queue gone, previous only rewinds and moveToNextItem returns false until a new
    // queue is set.
    queue_.reset();
    dependencies_.audioSession->setPlaybackCategory();
    dependencies_.audioSession->setActive(false);
    setState(AudioPlayerState::stopped);
}

void AudioPlayer::pause() {
    if (player_) {
        player_->setRate(0);
    }
    setState(AudioPlayerState::paused);
    retryEventProducer_.stopProducingEvents();
    backgroundHandler_.beginBackgroundTask();
}

void AudioPlayer::resume() {
    // Cleared so a later InterruptionEnded event, which acts only while this flag is set, does not
    // resume a second time.
    pausedForInterruption_ = false;
    if (player_) {
        player_->setRate(rate_);
        // Nothing loaded means nothing plays, so the state stays what it is.
        if (state_ != AudioPlayerState::buffering && state_ != AudioPlayerState::playing) {
            setState(AudioPlayerState::playing);
        }
    }
    // Retries run only after a resume; pause, playImmediately and stopPlayback stop them again.
    retryEventProducer_.startProducingEvents();
}

void AudioPlayer::playImmediately() {
    setState(AudioPlayerState::playing);
    if (player_) {
        player_->playImmediately(rate_);
    }
    retryEventProducer_.stopProducingEvents();
    backgroundHandler_.endBackgroundTask();
}

void AudioPlayer::previous() {
    if (queue_) {
        // With no queue or no earlier item, the current item restarts from 0 instead.
        if (ItemRef item = queue_->previousItem()) {
            setCurrentItem(std::move(item));
            return;
        }
    }
    seek(0);
}

bool AudioPlayer::moveToNextItem() {
    if (!queue_) {
        return false;
    }
    ItemRef item = queue_->nextItem();
    if (!item) {
        return false;
    }
    // What the queue hands out starts anew, the same item again included
    // (repeat one): the owner hears it as a new start.
    currentItem_ = std::move(item);
    loadCurrentItem(nullptr, Resume{});
    return true;
}

void AudioPlayer::seek(double seconds) {
    // NaN and infinities are dropped, so a step from an unusable time never reaches the player.
    if (!std::isfinite(seconds)) {
        return;
    }
    if (player_) {
        player_->seek(seconds);
    }
    updateNowPlayingInfoCenter();
}

void AudioPlayer::beginSeeking(bool backward) {
    std::visit(Overloaded{
                   [&](const SeekingMultiplyRate& behavior) {
                       // With rate_ 1 and multiplier 2, forward sets 2 and backward sets -2.
                       const float faster = rate_ * behavior.multiplier;
                       setRate(backward ? -faster : faster);
                   },
                   [&](const SeekingChangeTime&) {
                       // The direction is set before the producer starts, so each SeekEvent it
                       // emits steps the right way by delta.
                       seekEventProducer_.isBackward = backward;
                       seekEventProducer_.startProducingEvents();
                   },
               },
               seekingBehavior);
}

void AudioPlayer::endSeeking(bool backward) {
    std::visit(Overloaded{
                   [&](const SeekingMultiplyRate& behavior) {
                       // Undoes the speed-up: with rate_ at -2 and multiplier 2, ending backward
                       // sets -(-2)/2 = 1, and ending forward from 2 also gives 1.
                       setRate((backward ? -rate_ : rate_) / behavior.multiplier);
                   },
                   [&](const SeekingChangeTime&) { seekEventProducer_.stopProducingEvents(); },
               },
               seekingBehavior);
}

void AudioPlayer::remoteControlReceived(const ui::Event& event) {
    if (const std::optional<platform::RemoteCommand> command = remoteCommand(event)) {
        handle(*command);
    }
}

void AudioPlayer::handle(platform::RemoteCommand command) {
    using Command = platform::RemoteCommand;
    switch (command) {
        case Command::play:
            resume();
            return;
        case Command::pause:
            pause();
            return;
        case Command::stop:
            stop();
            return;
        case Command::togglePlayPause:
            // In buffering, stopped, failed and waitingForConnection the toggle does nothing.
            if (state_ == AudioPlayerState::paused) {
                resume();
            } else if (state_ == AudioPlayerState::playing) {
                pause();
            }
            return;
        case Command::nextTrack:
            moveToNextItem();
            return;
        case Command::previousTrack:
            previous();
            return;
        case Command::beginSeekingBackward:
            beginSeeking(true);
            return;
        case Command::endSeekingBackward:
            endSeeking(true);
            return;
        case Command::beginSeekingForward:
            beginSeeking(false);
            return;
        case Command::endSeekingForward:
            endSeeking(false);
            return;
    }
}

void AudioPlayer::updateNowPlayingInfoCenter() {
    platform::NowPlayingCenter& center = *dependencies_.nowPlayingCenter;
    if (!currentItem_) {
        center.setNowPlayingInfo(std::nullopt);
        return;
    }
    // Position and duration go out only when a source is loaded, and with no player the rate shown
    // is 0.
    const bool hasSource = player_ && player_->hasSource();
    setNowPlaying(center, *currentItem_, hasSource ? finite(player_->duration()) : std::nullopt,
                  hasSource ? finite(player_->currentTime()) : std::nullopt,
                  player_ ? player_->rate() : 0.0f);
}

}  // namespace varnoli
