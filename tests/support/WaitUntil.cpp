/*
 * Polls the condition while pumping the event loop for up to 10 ms a turn, with a 1 ms sleep
 * between turns. The condition is tested before the deadline, so even a zero timeout tests it
 * once.
 */
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace varnoli::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeout.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void pumpEvents(std::chrono::milliseconds duration) {
    waitUntil([] { return false; }, duration);
}

}  // namespace varnoli::test
