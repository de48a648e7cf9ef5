/*
 * Spins the Qt event loop in short slices until the predicate holds, or gives up once the time
 * limit has passed.
 */
#include "RunUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace varnoli::bench {

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The predicate is checked before the clock, so a timeout of zero still returns true when
        // done() already holds.
        if (clock.hasExpired(timeoutMs)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

}  // namespace varnoli::bench
