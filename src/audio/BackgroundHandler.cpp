/*
 * Keeps at most one system background task alive while begin requests outnumber releases. A
 * QPointer makes the system's expiry callback do nothing once the handler is gone.
 */
#include "audio/BackgroundHandler.h"

#include <QPointer>

namespace varnoli {

using platform::BackgroundTaskCreator;

BackgroundHandler::BackgroundHandler(std::shared_ptr<BackgroundTaskCreator> backgroundTaskCreator,
                                     QObject* parent)
    : QObject(parent), backgroundTaskCreator_(std::move(backgroundTaskCreator)) {}

BackgroundHandler::~BackgroundHandler() {
    endBackgroundTask();
}

bool BackgroundHandler::beginBackgroundTask() {
    // Counted even when a task is already held: after two begins, only the second of two ends
    // gives the task back.
    ++counter_;
    if (taskIdentifier_) {
        return false;
    }
    // The system may take the task back; the count of users stays as it is.
    taskIdentifier_ = backgroundTaskCreator_->beginBackgroundTask([self = QPointer(this)] {
        if (!self) {
            return;
        }
        if (self->taskIdentifier_) {
            self->backgroundTaskCreator_->endBackgroundTask(*self->taskIdentifier_);
        }
        self->taskIdentifier_.reset();
    });
    return true;
}

bool BackgroundHandler::endBackgroundTask() {
    if (!taskIdentifier_) {
        return false;
    }
    --counter_;
    if (counter_ != 0) {
        return false;
    }
    // An identifier equal to invalidTask is forgotten without being ended.
    if (*taskIdentifier_ != BackgroundTaskCreator::invalidTask) {
        backgroundTaskCreator_->endBackgroundTask(*taskIdentifier_);
    }
    taskIdentifier_.reset();
    return true;
}

}  // namespace varnoli
