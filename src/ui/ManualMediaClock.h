#pragma once

#include "ui/MediaClock.h"

namespace varnoli::ui {

// A media clock that stands still until a test sets or advances it.
class ManualMediaClock : public MediaClock {
public:
    explicit ManualMediaClock(double seconds = 0) : now_(seconds) {}

    double now() const override { return now_; }
    void setTime(double seconds) { now_ = seconds; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace varnoli::ui
