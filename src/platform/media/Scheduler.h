#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace varnoli::platform {

// Destroying it cancels the work it stands for.
class ScheduledWork {
public:
    virtual ~ScheduledWork() = default;
};

// One-shot timers and the clock they run on, so that timed behaviour can be
// driven by hand in tests.
class Scheduler {
public:
    using Seconds = std::chrono::duration<double>;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Scheduler() = default;

    // Runs `work` once on the GUI thread after `delay`, unless the returned
    // handle is destroyed first.
    [[nodiscard]] virtual std::unique_ptr<ScheduledWork> scheduleOnce(Seconds delay,
                                                                      std::function<void()> work) = 0;
    virtual TimePoint now() const = 0;
};

}  // namespace varnoli::platform
