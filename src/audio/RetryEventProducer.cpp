#include "audio/RetryEventProducer.h"

namespace varnoli {

void RetryEventProducer::startProducingEvents() {
    if (listening_) {
        return;
    }
    retryCount_ = 0;
    arm(retryTimeout);
    listening_ = true;
}

void RetryEventProducer::timerTicked() {
    ++retryCount_;
    if (retryCount_ >= maximumRetryCount) {
        emitEvent(RetryEvent::retryFailed);
        return;
    }
    emitEvent(RetryEvent::retryAvailable);
    // The listener may have stopped (or restarted) the producer meanwhile.
    if (listening_ && !isArmed()) {
        arm(retryTimeout);
    }
}

}  // namespace varnoli
