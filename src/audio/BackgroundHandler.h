#pragma once

#include "platform/media/BackgroundTasks.h"

#include <QObject>

#include <memory>
#include <optional>

namespace varnoli {

// Holds one system background task while any of its users needs one,
// counting nested begin and end requests.
class BackgroundHandler : public QObject {
    Q_OBJECT

public:
    explicit BackgroundHandler(std::shared_ptr<platform::BackgroundTaskCreator> backgroundTaskCreator,
                               QObject* parent = nullptr);
    // Gives one request back.
    ~BackgroundHandler() override;

    // Whether this call began a system task.
    bool beginBackgroundTask();
    // Whether this call ended the system task.
    bool endBackgroundTask();

    std::optional<platform::BackgroundTaskCreator::TaskIdentifier> taskIdentifier() const {
        return taskIdentifier_;
    }
    qint64 counter() const { return counter_; }

private:
    std::shared_ptr<platform::BackgroundTaskCreator> backgroundTaskCreator_;
    std::optional<platform::BackgroundTaskCreator::TaskIdentifier> taskIdentifier_;
    qint64 counter_ = 0;
};

}  // namespace varnoli
