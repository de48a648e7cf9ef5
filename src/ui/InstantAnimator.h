#pragma once

#include "ui/Animator.h"

#include <cstdint>
#include <vector>

namespace varnoli::ui {

// Runs animations at once and holds delayed work on a clock of its own, which
// a test moves forward with advance().
class InstantAnimator : public Animator {
public:
    void animate(Duration duration, Duration delay, std::function<void()> changes,
                 Completion completion) override;
    void animate(Duration duration, Duration delay, Spring spring, std::function<void()> changes,
                 Completion completion) override;
    using Animator::animate;
    void animateProgress(Duration duration, std::function<void(double progress)> step,
                         Completion completion) override;
    void after(Duration delay, std::function<void()> work) override;

    // Moves the clock forward and runs, in time order, the work that falls due.
    void advance(Duration duration);

private:
    struct Pending {
        Duration due;
        std::uint64_t order;
        std::function<void()> work;
    };

    Duration now_{0};
    std::uint64_t nextOrder_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace varnoli::ui
