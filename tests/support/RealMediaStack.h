#pragma once

#include <chrono>

namespace varnoli::test {

// How long a wait on the real media backend may take. A process's first
// player reads the GStreamer registry, probes for sound servers and sets up
// its HTTP source, which under the sanitizers' allocation tracking on a busy
// machine takes many seconds before the first sample plays.
inline constexpr std::chrono::seconds kRealMediaBound{30};

// Readies the process for playback through Qt Multimedia against the stub
// provider: the GStreamer backend, no session bus and a signed-in session.
void useRealMediaStack();

}  // namespace varnoli::test
