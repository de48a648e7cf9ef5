#pragma once

#include <QPointF>

namespace varnoli::ui {

// How an animation's progress is paced: a cubic Bézier curve from (0, 0) to
// (1, 1) through two control points, read as progress over time.
class TimingFunction {
public:
    // Linear pacing.
    TimingFunction() = default;
    // The control points' x values are kept within 0 to 1, so that time never runs
    // backwards; y values may overshoot.
    TimingFunction(double x1, double y1, double x2, double y2);

    static TimingFunction linear() { return {}; }
    static TimingFunction easeIn() { return {0.42, 0.0, 1.0, 1.0}; }
    static TimingFunction easeOut() { return {0.0, 0.0, 0.58, 1.0}; }
    static TimingFunction easeInEaseOut() { return {0.42, 0.0, 0.58, 1.0}; }

    QPointF controlPoint1() const { return first_; }
    QPointF controlPoint2() const { return second_; }

    // The paced progress at `time`, a fraction of the duration from 0 to 1.
    double valueAt(double time) const;

    friend bool operator==(const TimingFunction&, const TimingFunction&) = default;

private:
    QPointF first_{0, 0};
    QPointF second_{1, 1};
};

}  // namespace varnoli::ui
