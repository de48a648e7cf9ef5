#include "ui/MediaClock.h"

#include <chrono>

namespace varnoli::ui {

namespace {

// Seconds of the monotonic clock, which never goes back.
class SteadyMediaClock : public MediaClock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace

std::unique_ptr<MediaClock> MediaClock::makeDefault() {
    return std::make_unique<SteadyMediaClock>();
}

}  // namespace varnoli::ui
