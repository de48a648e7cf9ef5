#pragma once

#include "platform/media/BackgroundTasks.h"

namespace varnoli::platform {

// A desktop process keeps running in the background on its own: every task
// is granted and none expires.
class DesktopBackgroundTasks final : public BackgroundTaskCreator {
public:
    TaskIdentifier beginBackgroundTask(std::function<void()>) override { return ++lastTask_; }
    void endBackgroundTask(TaskIdentifier) override {}

private:
    TaskIdentifier lastTask_ = invalidTask;
};

}  // namespace varnoli::platform
