#pragma once

namespace varnoli::platform {

// What the system's media controls (headset buttons, lock screen, desktop
// media keys) ask of the player.
enum class RemoteCommand {
    play,
    pause,
    stop,
    togglePlayPause,
    nextTrack,
    previousTrack,
    beginSeekingBackward,
    endSeekingBackward,
    beginSeekingForward,
    endSeekingForward,
};

}  // namespace varnoli::platform
