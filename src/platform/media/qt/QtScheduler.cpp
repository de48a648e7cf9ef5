/*
 * Runs work once after a delay on a single-shot precise QTimer of the scheduling thread's event
 * loop. The returned ScheduledWork owns the timer, and destroying it cancels work that has not run
 * yet.
 */
#include "platform/media/qt/QtScheduler.h"

#include <QTimer>

#include <cmath>

namespace varnoli::platform {

namespace {

class TimerWork final : public ScheduledWork {
public:
    TimerWork(Scheduler::Seconds delay, std::function<void()> work) : timer_(new QTimer) {
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        // The timer is the receiver context, so the work runs on the timer's thread and its
        // connection goes when the timer is deleted.
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(work));
        // A negative delay becomes zero and fractions round up to whole milliseconds: 0.0014 s
        // starts a 2 ms timer.
        timer_->start(static_cast<int>(std::ceil(std::max(0.0, delay.count()) * 1000)));
    }

    // The work may cancel itself while it runs, so the timer goes later.
    ~TimerWork() override {
        timer_->stop();
        timer_->deleteLater();
    }

private:
    QTimer* timer_;
};

}  // namespace

std::unique_ptr<ScheduledWork> QtScheduler::scheduleOnce(Seconds delay, std::function<void()> work) {
    return std::make_unique<TimerWork>(delay, std::move(work));
}

}  // namespace varnoli::platform
