#pragma once

#include "audio/TimerEventProducer.h"

namespace varnoli {

// Says every `retryTimeout` seconds that a retry is due, and gives up at
// the `maximumRetryCount`th tick.
class RetryEventProducer final : public TimerEventProducer {
    Q_OBJECT

public:
    using TimerEventProducer::TimerEventProducer;

    qint64 maximumRetryCount = 10;
    double retryTimeout = 10.0;

    qint64 retryCount() const { return retryCount_; }

    // Starts a new count.
    void startProducingEvents() override;

private:
    void timerTicked() override;

    qint64 retryCount_ = 0;
};

}  // namespace varnoli
