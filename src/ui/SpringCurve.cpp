#include "ui/SpringCurve.h"

#include <algorithm>
#include <cmath>

namespace varnoli::ui {

namespace {

// The swing left at the end, as a share of the move: too small to see.
constexpr double kSettledShare = 1e-3;

}  // namespace

double springProgress(const Animator::Spring& spring, double time) {
    if (time <= 0) {
        return 0;
    }
    if (time >= 1) {
        return 1;
    }
    // A damping of 0 would never settle.
    const double damping = std::max(spring.damping, 1e-2);
    if (damping >= 1) {
        // Critically damped: e^(-w t) (1 + w t) has fallen to the settled share at t = 1.
        constexpr double frequency = 9.23;
        return 1 - std::exp(-frequency * time) * (1 + frequency * time);
    }
    // The swing's envelope e^(-damping w t) falls to the settled share at t = 1.
    const double frequency = -std::log(kSettledShare) / damping;
    const double dampedFrequency = frequency * std::sqrt(1 - damping * damping);
    const double envelope = std::exp(-damping * frequency * time);
    return 1 - envelope * (std::cos(dampedFrequency * time) +
                           damping * frequency / dampedFrequency * std::sin(dampedFrequency * time));
}

}  // namespace varnoli::ui
