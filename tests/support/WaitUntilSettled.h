#pragma once

#include "Gate.h"

#include <chrono>

namespace varnoli::test {

// Pumps the event loop until the library has settled: nothing posted to the
// GUI thread or started on the thread pool is left to run, and no request of
// its HTTP client is in flight. Whatever the library had started has then run
// its course, so a test may assert that something did not happen without a
// fixed wait. Returns whether it settled within `timeout`. Pending timers are
// not waited for.
bool waitUntilSettled(std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The same, except that the requests `gate` holds stay in flight: the library
// waits on those replies alone.
bool waitUntilSettled(const stub::Gate& gate, std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace varnoli::test
