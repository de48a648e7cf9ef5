/*
 * Stands in for a timed animator: changes and completions run at once with true, while delayed
 * work waits in a list on a clock that moves only when advance() is called. A delayed animate puts
 * its changes and completion together through after(), so both run when the clock reaches the
 * delay.
 */
#include "ui/InstantAnimator.h"

#include <algorithm>

namespace varnoli::ui {

void InstantAnimator::animate(Duration, Duration delay, std::function<void()> changes,
                              Completion completion) {
    auto run = [changes = std::move(changes), completion = std::move(completion)] {
        if (changes) {
            changes();
        }
        if (completion) {
            completion(true);
        }
    };
    // A zero or negative delay runs the changes at once.
    if (delay > Duration::zero()) {
        after(delay, std::move(run));
        return;
    }
    run();
}

void InstantAnimator::animate(Duration duration, Duration delay, Spring, std::function<void()> changes,
                              Completion completion) {
    animate(duration, delay, std::move(changes), std::move(completion));
}

void InstantAnimator::animateProgress(Duration, std::function<void(double)> step, Completion completion) {
    if (step) {
        // A single step at the final progress stands for the whole animation.
        step(1.0);
    }
    if (completion) {
        completion(true);
    }
}

void InstantAnimator::after(Duration delay, std::function<void()> work) {
    // The order number breaks ties, so work due at the same time runs in the order it was
    // scheduled.
    pending_.push_back({now_ + delay, nextOrder_++, std::move(work)});
}

void InstantAnimator::advance(Duration duration) {
    const Duration until = now_ + duration;
    // Work that falls due may schedule more; keep taking the earliest.
    for (;;) {
        // The earliest entry is searched for again each pass because work may schedule more; work
        // due at 10 that calls after(0, ...) runs later in the same advance, still at time 10.
        const auto next = std::ranges::min_element(pending_, [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == pending_.end() || next->due > until) {
            break;
        }
        now_ = next->due;
        // The work is moved out and erased before it runs, since running it may push to pending_
        // and invalidate the iterator.
        auto work = std::move(next->work);
        pending_.erase(next);
        work();
    }
    now_ = until;
}

}  // namespace varnoli::ui
