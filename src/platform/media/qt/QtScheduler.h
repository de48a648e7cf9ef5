#pragma once

#include "platform/media/Scheduler.h"

namespace varnoli::platform {

// Timers of the GUI thread's event loop and the steady clock. Schedule from
// the GUI thread.
class QtScheduler final : public Scheduler {
public:
    std::unique_ptr<ScheduledWork> scheduleOnce(Seconds delay, std::function<void()> work) override;
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace varnoli::platform
