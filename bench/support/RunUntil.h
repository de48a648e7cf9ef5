#pragma once

#include <functional>

namespace varnoli::bench {

// Runs the event loop until `done` holds; false after `timeoutMs`.
bool runUntil(const std::function<bool()>& done, int timeoutMs = 10'000);

}  // namespace varnoli::bench
