#pragma once

namespace varnoli::test {

// Readies the process for playback through Qt Multimedia against the stub
// provider: the GStreamer backend, no session bus and a signed-in session.
void useRealMediaStack();

}  // namespace varnoli::test
