/*
 * Scheduler driven by hand. Each job is stored with its due time and a shared cancelled flag, and
 * the handle returned for it sets that flag when destroyed. `advance` repeatedly drops cancelled
 * jobs and runs the earliest due one, setting now to that job's due time before running it.
 */
#include "fakes/ManualScheduler.h"

#include <algorithm>

namespace varnoli::test {

namespace {

// Destroying the handle from `scheduleOnce` cancels the job. The shared flag outlives an entry
// that has already been erased, so a late destroy does no harm.
class Cancellation final : public platform::ScheduledWork {
public:
    explicit Cancellation(std::shared_ptr<bool> cancelled) : cancelled_(std::move(cancelled)) {}
    ~Cancellation() override { *cancelled_ = true; }

private:
    std::shared_ptr<bool> cancelled_;
};

}  // namespace

std::unique_ptr<platform::ScheduledWork> ManualScheduler::scheduleOnce(Seconds delay,
                                                                       std::function<void()> work) {
    auto cancelled = std::make_shared<bool>(false);
    // Due time is now plus delay: at now 10 s, a 2.5 s delay falls due at 12.5 s.
    entries_.push_back({now_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(delay),
                        std::move(work), cancelled});
    return std::make_unique<Cancellation>(std::move(cancelled));
}

void ManualScheduler::advance(Seconds span) {
    const TimePoint target = now_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(span);
    while (true) {
        // This sweep runs on every pass, so a job cancelled by an earlier job in the same advance
        // is gone before it can be picked.
        std::erase_if(entries_, [](const Entry& e) { return *e.cancelled; });
        // `min_element` returns the first of equal dues, and erasing keeps vector order, so jobs
        // due together run in the order they were scheduled.
        const auto next = std::ranges::min_element(entries_, {}, &Entry::due);
        // A job due exactly at the target still runs, because the test is `>` and not `>=`.
        if (next == entries_.end() || next->due > target) {
            break;
        }
        now_ = next->due;
        // Taken out first: the work may schedule more or cancel itself.
        const Entry entry = *next;
        entries_.erase(next);
        entry.work();
    }
    // The clock ends at the target even when nothing ran.
    now_ = target;
}

int ManualScheduler::pendingCount() const {
    // Cancelled jobs can linger in `entries_` until the next advance, so they are filtered out
    // here instead of using `size()`.
    return static_cast<int>(std::ranges::count_if(entries_, [](const Entry& e) { return !*e.cancelled; }));
}

}  // namespace varnoli::test
