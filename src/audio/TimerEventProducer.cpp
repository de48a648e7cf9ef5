/*
 * Holds at most one scheduled one-shot work item. arm replaces it, and stopping or destroying the
 * producer drops it.
 */
#include "audio/TimerEventProducer.h"

namespace varnoli {

TimerEventProducer::TimerEventProducer(std::shared_ptr<platform::Scheduler> scheduler, QObject* parent)
    : EventProducer(parent), scheduler_(std::move(scheduler)) {}

TimerEventProducer::~TimerEventProducer() {
    stopProducingEvents();
}

void TimerEventProducer::stopProducingEvents() {
    if (!listening_) {
        return;
    }
    timer_.reset();
    listening_ = false;
}

void TimerEventProducer::arm(double interval) {
    timer_.reset();
    timer_ = scheduler_->scheduleOnce(platform::Scheduler::Seconds(interval), [this] {
        // Cleared before timerTicked, so isArmed reads false there and a subclass can tell whether
        // its listener re-armed.
        timer_.reset();
        timerTicked();
    });
}

}  // namespace varnoli
