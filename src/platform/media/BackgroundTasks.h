#pragma once

#include <QtGlobal>

#include <functional>

namespace varnoli::platform {

// Asks the system to keep the process running while work is under way.
class BackgroundTaskCreator {
public:
    using TaskIdentifier = qint64;
    static constexpr TaskIdentifier invalidTask = 0;

    virtual ~BackgroundTaskCreator() = default;

    // The system may end the task early; it then calls `expirationHandler`.
    // Returns invalidTask when the system grants none.
    virtual TaskIdentifier beginBackgroundTask(std::function<void()> expirationHandler) = 0;
    virtual void endBackgroundTask(TaskIdentifier task) = 0;
};

}  // namespace varnoli::platform
