#pragma once

#include <chrono>
#include <functional>

namespace varnoli::test {

// Pumps the event loop until `condition` holds or `timeout` passes; returns
// whether it held. Keeps a regression from hanging the suite.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Pumps the event loop for a fixed while. Only for what no condition can wait
// on, such as a media backend's late signals; the library's own work is waited
// for with waitUntilSettled().
void pumpEvents(std::chrono::milliseconds duration = std::chrono::milliseconds(100));

}  // namespace varnoli::test
