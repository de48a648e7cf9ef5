#pragma once

#include "base/ServiceContext.h"

#include <chrono>
#include <functional>
#include <memory>

namespace varnoli::ui {

// Every animation and delay of the interface goes through the current
// animator, so tests can install one that runs them at once.
class Animator {
public:
    using Duration = std::chrono::milliseconds;
    using Completion = std::function<void(bool finished)>;

    // A spring released from rest: its damping ratio is 1 to settle without
    // passing the end, less to swing past it and back.
    struct Spring {
        double damping = 1;
    };

    virtual ~Animator() = default;

    // Runs `changes` (frames, alpha, background colours of views, title and
    // image alphas of buttons) and shows the move from the old values to the
    // new over `duration`, after `delay`.
    virtual void animate(Duration duration, Duration delay, std::function<void()> changes,
                         Completion completion) = 0;
    // The same, moving like `spring`, settled on the new values by the end of `duration`.
    virtual void animate(Duration duration, Duration delay, Spring spring, std::function<void()> changes,
                         Completion completion) = 0;

    // Calls `step` with a progress from 0 to 1 over `duration`; the last call is 1.
    virtual void animateProgress(Duration duration, std::function<void(double progress)> step,
                                 Completion completion) = 0;

    // Runs `work` on the GUI thread once `delay` has passed.
    virtual void after(Duration delay, std::function<void()> work) = 0;

    void animate(Duration duration, std::function<void()> changes, Completion completion = {}) {
        animate(duration, Duration::zero(), std::move(changes), std::move(completion));
    }

    static Animator& current() { return service<Animator>(); }
    static std::unique_ptr<Animator> makeDefault();
};

}  // namespace varnoli::ui
