/*
 * Maps a UI event to the remote command it asks for. Only remote-control events with a play,
 * pause, stop, toggle, next, previous or seek begin/end subtype give a command, each the one of
 * the same name.
 */
#include "audio/RemoteControlEvent.h"

namespace varnoli {

std::optional<platform::RemoteCommand> remoteCommand(const ui::Event& event) {
    // The subtype is only looked at for remote-control events, so any other event type gives none
    // whatever its subtype.
    if (event.type != ui::Event::Type::RemoteControl) {
        return std::nullopt;
    }
    using Command = platform::RemoteCommand;
    using Subtype = ui::Event::Subtype;
    switch (event.subtype) {
        case Subtype::RemoteControlPlay:
            return Command::play;
        case Subtype::RemoteControlPause:
            return Command::pause;
        case Subtype::RemoteControlStop:
            return Command::stop;
        case Subtype::RemoteControlTogglePlayPause:
            return Command::togglePlayPause;
        case Subtype::RemoteControlNextTrack:
            return Command::nextTrack;
        case Subtype::RemoteControlPreviousTrack:
            return Command::previousTrack;
        case Subtype::RemoteControlBeginSeekingBackward:
            return Command::beginSeekingBackward;
        case Subtype::RemoteControlEndSeekingBackward:
            return Command::endSeekingBackward;
        case Subtype::RemoteControlBeginSeekingForward:
            return Command::beginSeekingForward;
        case Subtype::RemoteControlEndSeekingForward:
            return Command::endSeekingForward;
        // A remote-control event with no subtype or a shake subtype maps to no command.
        case Subtype::None:
        case Subtype::MotionShake:
            return std::nullopt;
    }
    // Reached for a subtype value outside the listed cases.
    return std::nullopt;
}

}  // namespace varnoli
