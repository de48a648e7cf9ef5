#pragma once

#include <chrono>
#include <functional>

namespace varnoli::platform {

// The GUI thread's queue. Every completion, notification and view change of
// the library runs here, whichever thread asked for it.
class MainQueue {
public:
    // Runs `work` on the GUI thread on a later turn of the event loop.
    static void post(std::function<void()> work);

    // Runs `work` on the GUI thread once `delay` has passed.
    static void postAfter(std::chrono::milliseconds delay, std::function<void()> work);

    static bool isCurrent();
};

}  // namespace varnoli::platform
