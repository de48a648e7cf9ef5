#pragma once

#include "platform/DownloadTask.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace varnoli {

// Follows, for its owner, at most one running download: the one of the item
// the owner shows. The owner is the download's observer context, so nothing
// reaches it once it is destroyed, and nothing of an earlier download reaches
// it once it follows another or stops. Owners only change their own look: the
// download flow stores finished downloads and reports them
// (common/ItemDownload.h).
class DownloadFollower {
public:
    explicit DownloadFollower(const QObject& owner) : owner_(owner) {}
    ~DownloadFollower() { stop(); }
    DownloadFollower(const DownloadFollower&) = delete;
    DownloadFollower& operator=(const DownloadFollower&) = delete;

    // Stops following what it followed, then follows the download running
    // under `key`: `progress` hears each fraction and `end` how it ended. A
    // failure is logged once, by the download flow, not by each follower.
    // False when no download runs under `key`.
    bool follow(const QString& key, platform::DownloadTask::ProgressHandler progress,
                platform::DownloadTask::CompletionHandler end);
    void stop();

    // The download followed, until it ends; null when none is.
    platform::DownloadTask* task() const { return task_; }

private:
    const QObject& owner_;
    QPointer<platform::DownloadTask> task_;
};

}  // namespace varnoli
