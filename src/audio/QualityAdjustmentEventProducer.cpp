/*
 * Counts interruptions within one timer period. Reaching the threshold emits goDown at once and
 * starts a fresh period. A period that ends with no interruptions emits goUp.
 */
#include "audio/QualityAdjustmentEventProducer.h"

namespace varnoli {

void QualityAdjustmentEventProducer::setInterruptionCount(qint64 count) {
    interruptionCount_ = count;
    if (interruptionCount_ < adjustQualityAfterInterruptionCount || !listening_) {
        return;
    }
    disarm();
    emitEvent(QualityAdjustmentEvent::goDown);
    // This recursive call stops at once, because 0 is below the threshold as long as the threshold
    // stays above 0.
    setInterruptionCount(0);
    arm(adjustQualityTimeInternal);
}

void QualityAdjustmentEventProducer::startProducingEvents() {
    if (listening_) {
        return;
    }
    setInterruptionCount(0);
    arm(adjustQualityTimeInternal);
    listening_ = true;
}

void QualityAdjustmentEventProducer::timerTicked() {
    if (interruptionCount_ == 0) {
        emitEvent(QualityAdjustmentEvent::goUp);
    }
    setInterruptionCount(0);
    if (listening_) {
        arm(adjustQualityTimeInternal);
    }
}

}  // namespace varnoli
