#include "ui/TimingFunction.h"

#include <algorithm>
#include <cmath>

namespace varnoli::ui {

namespace {

// One coordinate of the curve at parameter t, for control values p1 and p2.
double bezier(double t, double p1, double p2) {
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

double bezierSlope(double t, double p1, double p2) {
    const double u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

}  // namespace

TimingFunction::TimingFunction(double x1, double y1, double x2, double y2)
    : first_(std::clamp(x1, 0.0, 1.0), y1), second_(std::clamp(x2, 0.0, 1.0), y2) {}

double TimingFunction::valueAt(double time) const {
    const double x = std::clamp(time, 0.0, 1.0);
    if (*this == linear()) {
        return x;
    }
    const double x1 = first_.x(), x2 = second_.x();
    // Find the curve parameter whose x is `x`: Newton's method converges in a few
    // steps where the curve is steep enough; halving the interval always does,
    // since x grows with the parameter.
    double t = x;
    for (int step = 0; step < 8; ++step) {
        const double error = bezier(t, x1, x2) - x;
        const double slope = bezierSlope(t, x1, x2);
        if (std::abs(error) < 1e-9) {
            return bezier(t, first_.y(), second_.y());
        }
        if (std::abs(slope) < 1e-6) {
            break;
        }
        t = std::clamp(t - error / slope, 0.0, 1.0);
    }
    double low = 0, high = 1;
    t = x;
    for (int step = 0; step < 60 && high - low > 1e-12; ++step) {
        (bezier(t, x1, x2) < x ? low : high) = t;
        t = (low + high) / 2;
    }
    return bezier(t, first_.y(), second_.y());
}

}  // namespace varnoli::ui
