#pragma once

#include "audio/EventProducer.h"
#include "platform/media/Scheduler.h"

#include <memory>

namespace varnoli {

// A producer driven by a one-shot timer that it re-arms after each tick.
class TimerEventProducer : public EventProducer {
    Q_OBJECT

public:
    explicit TimerEventProducer(std::shared_ptr<platform::Scheduler> scheduler, QObject* parent = nullptr);
    ~TimerEventProducer() override;

    // Cancels the timer; counters keep their values.
    void stopProducingEvents() final;

protected:
    // Replaces any armed timer with one that ticks after `interval` seconds.
    void arm(double interval);
    void disarm() { timer_.reset(); }
    bool isArmed() const { return timer_ != nullptr; }
    // Runs with the timer already spent.
    virtual void timerTicked() = 0;

private:
    std::shared_ptr<platform::Scheduler> scheduler_;
    std::unique_ptr<platform::ScheduledWork> timer_;
};

}  // namespace varnoli
