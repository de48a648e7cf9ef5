#pragma once

#include "base/ServiceContext.h"

#include <memory>

namespace varnoli::ui {

// The time that layer animations run on, in seconds. Tests install a
// ManualMediaClock and set it, so presentation values at a given moment can
// be read without waiting.
class MediaClock {
public:
    virtual ~MediaClock() = default;

    virtual double now() const = 0;

    static MediaClock& current() { return service<MediaClock>(); }
    static std::unique_ptr<MediaClock> makeDefault();
};

// The current media time, the start of every animation added without a begin time.
inline double currentMediaTime() {
    return MediaClock::current().now();
}

}  // namespace varnoli::ui
