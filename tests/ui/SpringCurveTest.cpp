#include "ui/SpringCurve.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnoli::ui {
namespace {

struct SpringCase {
    double damping;
    // The farthest the move goes past its end, as a share of the move.
    double leastPassing;
    double mostPassing;
};

TEST(SpringCurveTest, SettlesOnTheEndSwingingPastItLessTheMoreItIsDamped) {
    const SpringCase cases[] = {
        {0.3, 0.3, 0.4},
        {0.9, 0.0, 0.01},
        {1.0, 0.0, 0.0},
        // No damping at all would ring for ever; it is taken as a very light one.
        {0.0, 0.9, 1.0},
    };
    for (const SpringCase& c : cases) {
        const Animator::Spring spring{.damping = c.damping};
        EXPECT_EQ(springProgress(spring, 0), 0) << c.damping;
        EXPECT_EQ(springProgress(spring, 1), 1) << c.damping;
        double farthest = 0;
        for (int step = 1; step < 1000; ++step) {
            farthest = std::max(farthest, springProgress(spring, step / 1000.0));
        }
        const double passing = std::max(farthest - 1, 0.0);
        EXPECT_GE(passing, c.leastPassing) << c.damping;
        EXPECT_LE(passing, c.mostPassing) << c.damping;
        // Settled well before the end: what is left is too small to see.
        EXPECT_NEAR(springProgress(spring, 0.95), 1, 0.01) << c.damping;
    }
}

}  // namespace
}  // namespace varnoli::ui
