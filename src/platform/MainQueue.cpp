#include "platform/MainQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace varnoli::platform {

void MainQueue::post(std::function<void()> work) {
    // Qt drops its last reference to a queued call on whichever thread gets
    // there last, the poster's included; taking the work out as it runs makes
    // its captures die on the GUI thread all the same.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [work = std::move(work)]() mutable {
            const auto running = std::move(work);
            running();
        },
        Qt::QueuedConnection);
}

void MainQueue::postAfter(std::chrono::milliseconds delay, std::function<void()> work) {
    // Timers belong to the thread that starts them, so start this one on the GUI thread.
    post([delay, work = std::move(work)]() mutable {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    });
}

bool MainQueue::isCurrent() {
    const auto* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

}  // namespace varnoli::platform
