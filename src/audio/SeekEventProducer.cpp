/*
 * Emits a seek in the direction isBackward holds at each tick. It then re-arms, unless a listener
 * stopped the producer or armed it meanwhile.
 */
#include "audio/SeekEventProducer.h"

namespace varnoli {

void SeekEventProducer::startProducingEvents() {
    if (listening_) {
        return;
    }
    arm(intervalBetweenEvents);
    listening_ = true;
}

void SeekEventProducer::timerTicked() {
    emitEvent(isBackward ? SeekEvent::seekBackward : SeekEvent::seekForward);
    if (listening_ && !isArmed()) {
        arm(intervalBetweenEvents);
    }
}

}  // namespace varnoli
