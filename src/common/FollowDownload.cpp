/*
 * Ties a row's look to a running download by setting the task's progress and completion handlers.
 * Each handler first checks that the row still exists. It then checks that the row still shows the
 * item, and if not it tells the row it shows another item.
 */
#include "common/FollowDownload.h"

#include "core/Log.h"
#include "platform/DownloadManager.h"

#include <QPointer>

namespace varnoli {

bool followDownload(const QString& key, const QObject& row, DownloadRowLook look) {
    platform::DownloadTask* task = platform::DownloadManager::shared().ongoingDownload(key);
    if (task == nullptr) {
        return false;
    }
    // QPointer turns null when the row is destroyed, so late callbacks return without touching it.
    const QPointer<const QObject> alive = &row;
    task->setProgressHandler([alive, key, look](double fraction) {
        if (!alive) {
            return;
        }
        if (!look.showsItem()) {
            look.showOtherItem();
            return;
        }
        look.showProgress(fraction);
        log(LogLevel::info, QStringLiteral("download progress : %1 = %2").arg(key).arg(fraction));
    });
    task->setCompletionHandler([alive, look](const platform::DownloadResult& result) {
        if (!alive) {
            return;
        }
        if (!look.showsItem()) {
            look.showOtherItem();
            return;
        }
        // A failed download is only logged, and the row keeps its look.
        if (!result) {
            log(LogLevel::alert, result.error().description);
            return;
        }
        look.showDownloaded();
    });
    return true;
}

}  // namespace varnoli
