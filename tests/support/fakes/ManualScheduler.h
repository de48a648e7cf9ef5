#pragma once

#include "platform/media/Scheduler.h"

#include <memory>
#include <vector>

namespace varnoli::test {

// Time that moves only when a test advances it; due work runs in order.
class ManualScheduler final : public platform::Scheduler {
public:
    std::unique_ptr<platform::ScheduledWork> scheduleOnce(Seconds delay, std::function<void()> work) override;
    TimePoint now() const override { return now_; }

    // Runs everything that falls due within `span`, each at its own time.
    void advance(Seconds span);
    // Work scheduled and neither run nor cancelled.
    int pendingCount() const;

private:
    struct Entry {
        TimePoint due;
        std::function<void()> work;
        std::shared_ptr<bool> cancelled;
    };

    TimePoint now_{};
    std::vector<Entry> entries_;
};

}  // namespace varnoli::test
