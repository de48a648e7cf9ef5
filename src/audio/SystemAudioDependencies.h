#pragma once

#include "audio/AudioPlayer.h"

namespace varnoli {

// The engine on this machine: Qt Multimedia, MPRIS on the session bus, the
// library's store and the content provider. One engine per process, since
// the session bus knows one player by the process's name.
AudioPlayerDependencies systemAudioDependencies();

}  // namespace varnoli
