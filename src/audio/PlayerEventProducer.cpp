/*
 * Turns audio session notifications and media player signals into PlayerEvent values. Starting
 * needs a player from setPlayer. It registers four session observers and connects the player's
 * signals, keeping their tokens and connections so stopping undoes exactly those. Most player
 * signals go through emitForSource, which drops them while the player has no source.
 * Interruptions, route changes and the progress tick are emitted in any case.
 */
#include "audio/PlayerEventProducer.h"

#include "platform/media/AudioSession.h"

namespace varnoli {

using platform::AudioSession;
using platform::MediaPlayer;
using platform::NotificationCenter;

PlayerEventProducer::~PlayerEventProducer() {
    stopProducingEvents();
}

void PlayerEventProducer::setPlayer(std::shared_ptr<MediaPlayer> player) {
    // Stopping before the swap disconnects from the old player. The caller must start again to
    // hear the new one.
    stopProducingEvents();
    player_ = std::move(player);
}

void PlayerEventProducer::emitForSource(PlayerEvent event) {
    if (player_ && player_->hasSource()) {
        emitEvent(event);
    }
}

void PlayerEventProducer::startProducingEvents() {
    if (!player_ || listening_) {
        return;
    }
    auto& center = NotificationCenter::shared();
    // Builds a handler that ignores the notification's arguments and always emits the same event.
    const auto emitPlain = [this](PlayerEvent event) {
        return [this, event](const auto&...) { emitEvent(event); };
    };
    sessionObservers_ = {
        center.addObserver(AudioSession::interruptionNotification, this,
                           [this](const platform::Notification& note) { audioSessionGotInterrupted(note); }),
        center.addObserver(AudioSession::routeChangeNotification, this,
                           emitPlain({PlayerEvent::RouteChanged{}})),
        center.addObserver(AudioSession::mediaServicesWereLostNotification, this,
                           emitPlain({PlayerEvent::SessionMessedUp{}})),
        center.addObserver(AudioSession::mediaServicesWereResetNotification, this,
                           emitPlain({PlayerEvent::SessionMessedUp{}})),
    };

    MediaPlayer* player = player_.get();
    const auto onPlayer = [&](auto signal, auto handler) {
        playerConnections_.push_back(connect(player, signal, this, handler));
    };
    onPlayer(&MediaPlayer::playedToEnd, [this] { emitForSource({PlayerEvent::EndedPlaying{}}); });
    onPlayer(&MediaPlayer::bufferEmpty, [this] { emitForSource({PlayerEvent::StartedBuffering{}}); });
    onPlayer(&MediaPlayer::likelyToKeepUp, [this] { emitForSource({PlayerEvent::ReadyToPlay{}}); });
    // A duration change emits two events in this order: the new duration, then the player's common
    // metadata.
    onPlayer(&MediaPlayer::durationChanged, [this] {
        emitForSource({PlayerEvent::LoadedDuration{player_->duration()}});
        emitForSource({PlayerEvent::LoadedMetadata{player_->commonMetadata()}});
    });
    onPlayer(&MediaPlayer::failed, [this](const platform::MediaError& error) {
        emitForSource({PlayerEvent::EndedPlaying{error}});
    });
    onPlayer(&MediaPlayer::readyToPlay, [this] { emitForSource({PlayerEvent::ReadyToPlay{}}); });
    onPlayer(&MediaPlayer::loadedRangesChanged, [this] {
        // Only the last loaded range is reported. When the player has none, nothing is emitted.
        if (const auto range = player_->lastLoadedRange()) {
            emitForSource({PlayerEvent::LoadedMoreRange{range->first, range->second}});
        }
    });
    onPlayer(&MediaPlayer::timedMetadata, [this](const QList<platform::MediaMetadataItem>& metadata) {
        if (!metadata.isEmpty()) {
            emitForSource({PlayerEvent::LoadedMetadata{metadata}});
        }
    });
    // The half-second clock runs whether or not the player has a source.
    onPlayer(&MediaPlayer::ticked,
             [this](double seconds) { emitEvent(PlayerEvent{PlayerEvent::Progressed{seconds}}); });
    listening_ = true;
}

void PlayerEventProducer::stopProducingEvents() {
    // With no player, nothing was connected, so there is nothing to undo.
    if (!player_ || !listening_) {
        return;
    }
    for (const auto token : sessionObservers_) {
        NotificationCenter::shared().removeObserver(token);
    }
    sessionObservers_.clear();
    for (const auto& connection : playerConnections_) {
        disconnect(connection);
    }
    playerConnections_.clear();
    listening_ = false;
}

void PlayerEventProducer::audioSessionGotInterrupted(const platform::Notification& note) {
    bool typeRead = false;
    // toInt sets typeRead to false when the key is missing or its value is not a number.
    const int type = note.userInfo.value(AudioSession::interruptionTypeKey).toInt(&typeRead);
    const bool began = type == static_cast<int>(AudioSession::InterruptionType::began);
    // A type that is unreadable, or is neither began nor ended, is ignored.
    if (!typeRead || (!began && type != static_cast<int>(AudioSession::InterruptionType::ended))) {
        return;
    }
    if (began) {
        emitEvent(PlayerEvent{PlayerEvent::InterruptionBegan{}});
        return;
    }
    bool optionsRead = false;
    // An ended interruption whose options cannot be read emits nothing, rather than guessing
    // whether to resume.
    const int options = note.userInfo.value(AudioSession::interruptionOptionKey).toInt(&optionsRead);
    if (!optionsRead) {
        return;
    }
    // shouldResume is tested as a bit, so options with that bit set give InterruptionEnded{true}.
    emitEvent(PlayerEvent{PlayerEvent::InterruptionEnded{(options & AudioSession::shouldResume) != 0}});
}

}  // namespace varnoli
