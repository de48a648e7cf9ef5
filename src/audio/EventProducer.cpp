/*
 * Moves a producer's reports onto the GUI thread and hands them to its weakly held listener.
 */
#include "audio/EventProducer.h"

#include "platform/MainQueue.h"

#include <QPointer>

namespace varnoli {

void EventProducer::onGuiThread(std::function<void()> work) {
    if (platform::MainQueue::isCurrent()) {
        work();
        return;
    }
    platform::MainQueue::post([self = QPointer(this), work = std::move(work)] {
        if (self) {
            work();
        }
    });
}

void EventProducer::emitEvent(const Event& event) {
    // The event is captured by value, and the listener is looked up only when the work runs.
    onGuiThread([this, event] {
        if (EventListener* listener = eventListener.get()) {
            listener->onEvent(event, *this);
        }
    });
}

}  // namespace varnoli
