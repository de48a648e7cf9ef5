#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

#include <chrono>

namespace varnoli::test {

// Drives every Qt animation of the process by a clock only the test moves,
// so the real animator can be looked at exact points of its animations.
class ManualAnimationClock : public QAnimationDriver {
public:
    ManualAnimationClock() { install(); }
    ~ManualAnimationClock() override { uninstall(); }
    ManualAnimationClock(const ManualAnimationClock&) = delete;
    ManualAnimationClock& operator=(const ManualAnimationClock&) = delete;

    // Moves the clock on and lets every running animation take the step.
    void pass(std::chrono::milliseconds step) {
        // Qt starts a new animation's timing by two posted calls, the second
        // posted by the first, so both must have run before the step.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        elapsed_ += step.count();
        advanceAnimation();
    }

    qint64 elapsed() const override { return elapsed_; }

protected:
    // Counted from each start, as the system's own clock is.
    void start() override {
        elapsed_ = 0;
        QAnimationDriver::start();
    }

private:
    // No timer of its own: time moves only by pass().
    void advance() override {}

    qint64 elapsed_ = 0;
};

}  // namespace varnoli::test
