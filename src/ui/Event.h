#pragma once

namespace varnoli::ui {

// A platform event as the host forwards it to the library. Only remote-control
// events (headset buttons, lock-screen controls) mean anything to the player.
struct Event {
    enum class Type { Touches, Motion, RemoteControl, Presses };

    // Remote-control subtypes keep their platform numbers (100 to 109) so hosts
    // can forward raw codes from their own media-key handling.
    enum class Subtype : int {
        None = 0,
        MotionShake = 1,
        RemoteControlPlay = 100,
        RemoteControlPause = 101,
        RemoteControlStop = 102,
        RemoteControlTogglePlayPause = 103,
        RemoteControlNextTrack = 104,
        RemoteControlPreviousTrack = 105,
        RemoteControlBeginSeekingBackward = 106,
        RemoteControlEndSeekingBackward = 107,
        RemoteControlBeginSeekingForward = 108,
        RemoteControlEndSeekingForward = 109,
    };

    Type type = Type::Touches;
    Subtype subtype = Subtype::None;
};

}  // namespace varnoli::ui
