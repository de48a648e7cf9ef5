/*
 * Follows one running download for an owner object. follow drops any earlier observation, then
 * looks up the task under the key in the shared download manager and adds progress and completion
 * observers tied to the owner. stop removes that observer.
 */
#include "common/DownloadFollower.h"

#include "core/Log.h"
#include "platform/DownloadManager.h"

namespace varnoli {

bool DownloadFollower::follow(const QString& key, platform::DownloadTask::ProgressHandler progress,
                              platform::DownloadTask::CompletionHandler end) {
    // Stopping first keeps callbacks of an earlier download from reaching the owner.
    stop();
    task_ = platform::DownloadManager::shared().ongoingDownload(key);
    if (task_ == nullptr) {
        return false;
    }
    // The observer goes with the owner, and this follower with it.
    task_->addObserver(
        owner_,
        [key, progress = std::move(progress)](double fraction) {
            progress(fraction);
            log(LogLevel::info, QStringLiteral("download progress : %1 = %2").arg(key).arg(fraction));
        },
        [this, end = std::move(end)](const platform::DownloadResult& result) {
            // Cleared before end runs, so task() is null inside the handler and a later stop()
            // removes nothing.
            task_.clear();
            end(result);
        });
    return true;
}

void DownloadFollower::stop() {
    if (task_ != nullptr) {
        task_->removeObserver(owner_);
        task_.clear();
    }
}

}  // namespace varnoli
