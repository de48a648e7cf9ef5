#pragma once

#include "audio/TimerEventProducer.h"

namespace varnoli {

// Ticks every `intervalBetweenEvents` seconds while a remote seek button is
// held, in the direction of `isBackward` at each tick.
class SeekEventProducer final : public TimerEventProducer {
    Q_OBJECT

public:
    using TimerEventProducer::TimerEventProducer;

    double intervalBetweenEvents = 10.0;
    bool isBackward = false;

    void startProducingEvents() override;

private:
    void timerTicked() override;
};

}  // namespace varnoli
