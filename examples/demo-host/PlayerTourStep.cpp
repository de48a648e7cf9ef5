/*
 * Static actions and checks on the shared music player, reached by casting
 * MusicPlayerPresenting::shared() to MusicPlayerVC. Every method dereferences that result, so the
 * player must already exist. Opening the volume sheet and closing the player both dismiss whatever
 * the player is presenting first, then act in the dismissal callback.
 */
#include "PlayerTourStep.h"

#include "screens/music-player/MusicPlayerVC.h"
#include "screens/music-player/QueueListVC.h"
#include "screens/music-player/VolumeVC.h"
#include "ui/PopupItem.h"

using varnoli::MusicPlayerVC;

MusicPlayerVC* PlayerTourStep::player() {
    return qobject_cast<MusicPlayerVC*>(&varnoli::MusicPlayerPresenting::shared());
}

bool PlayerTourStep::barShowsPlayback() {
    const varnoli::ui::PopupItem* item = player()->popupItem();
    // Both loaded artwork and progress above zero are required, so a track that has only just
    // started does not count yet.
    return !item->image().isNull() && item->progress() > 0;
}

void PlayerTourStep::pause() {
    // This presses the play button, so it pauses only when playback is running.
    player()->onPlayPressed();
}

bool PlayerTourStep::paused() {
    const auto& state = player()->playState();
    // An empty play state counts as not paused.
    return state && state->stateCase() == varnoli::AudioPlayerState::paused;
}

void PlayerTourStep::openQueue() {
    player()->onAddToQueuePressed();
}

bool PlayerTourStep::queueShown() {
    return qobject_cast<varnoli::QueueListVC*>(player()->presentedViewController()) != nullptr;
}

void PlayerTourStep::openVolume() {
    // The queue is dismissed without animation, and the volume sheet opens only in the completion,
    // so the two presentations never overlap.
    player()->dismiss(false, [] { player()->onVolumePressed(); });
}

bool PlayerTourStep::volumeShown() {
    return qobject_cast<varnoli::VolumeVC*>(player()->presentedViewController()) != nullptr;
}

void PlayerTourStep::close() {
    player()->dismiss(false, [] { player()->dismissPopup(); });
}
