#pragma once

#include "audio/TimerEventProducer.h"

namespace varnoli {

// Asks for lower quality as soon as `adjustQualityAfterInterruptionCount`
// interruptions were counted within one period, and for higher quality
// after a period of `adjustQualityTimeInternal` seconds without any.
class QualityAdjustmentEventProducer final : public TimerEventProducer {
    Q_OBJECT

public:
    using TimerEventProducer::TimerEventProducer;

    double adjustQualityTimeInternal = 600.0;
    // Must stay above 0.
    qint64 adjustQualityAfterInterruptionCount = 5;

    qint64 interruptionCount() const { return interruptionCount_; }
    // Every change runs the interruption check.
    void setInterruptionCount(qint64 count);

    void startProducingEvents() override;

private:
    void timerTicked() override;

    qint64 interruptionCount_ = 0;
};

}  // namespace varnoli
