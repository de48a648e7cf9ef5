#pragma once

#include "platform/MainQueue.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace varnoli::platform {

// The object a request answers to, such as the screen that asked. Once it is
// destroyed the request's completion never runs; without one, it always does.
// Taken on the thread that starts the request, checked on the GUI thread.
class RequestContext {
public:
    explicit RequestContext(const QObject* object) : object_(object), isBound_(object != nullptr) {}

    bool isGone() const { return isBound_ && object_.isNull(); }

    // The object while it lives; null when gone or never given.
    const QObject* object() const { return object_.data(); }

    // `completion`, turned into a no-op once the context is gone. An empty
    // completion stays empty.
    template <class... Args>
    std::function<void(Args...)> guard(std::function<void(Args...)> completion) const {
        if (!isBound_ || !completion) {
            return completion;
        }
        return [context = *this, completion = std::move(completion)](Args... args) {
            if (!context.isGone()) {
                completion(std::forward<Args>(args)...);
            }
        };
    }

    // Runs `work` on the GUI thread on a later turn of its event loop, unless
    // the context is gone by then.
    void post(std::function<void()> work) const { MainQueue::post(guard(std::move(work))); }

private:
    QPointer<const QObject> object_;
    bool isBound_;
};

}  // namespace varnoli::platform
