#include "common/RowDownloadLook.h"

#include "common/CircularProgress.h"
#include "common/ItemDownload.h"
#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadManager.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

#include <QPointer>

namespace varnoli {

RowDownloadLook::RowDownloadLook(ui::ImageView& mark, CircularProgress& ring, ui::Button& more, QObject& row)
    : QObject(&row), mark_(mark), ring_(ring), more_(more) {}

void RowDownloadLook::check(const SongDataModel& item) {
    key_ = downloadKey(item);
    if (DatabaseHandler{viewContext()}.getSongBy(item.contentID)) {
        showDownloaded();
        return;
    }
    if (!key_ || !follow(*key_)) {
        showPlain();
    }
}

// The row looks as it did until the first progress call.
bool RowDownloadLook::follow(const QString& key) {
    platform::DownloadTask* task = platform::DownloadManager::shared().ongoingDownload(key);
    if (task == nullptr) {
        return false;
    }
    // Held weakly: the look goes with its row.
    QPointer<RowDownloadLook> look = this;
    task->setProgressHandler([look, key](double fraction) {
        if (!look) {
            return;
        }
        if (!look->shows(key)) {
            look->hideProgress();
            return;
        }
        look->ring_.setProgress(fraction, true);
        look->more_.setHidden(true);
        look->ring_.setHidden(false);
        log(LogLevel::info, QStringLiteral("download progress : %1 = %2").arg(key).arg(fraction));
    });
    task->setCompletionHandler([look, key](const platform::DownloadResult& result) {
        if (!look) {
            return;
        }
        if (!look->shows(key)) {
            look->hideProgress();
            return;
        }
        if (!result) {
            log(LogLevel::alert, result.error().description);
            return;
        }
        look->showDownloaded();
        look->ring_.setProgress(0.0, true);
    });
    return true;
}

void RowDownloadLook::showPlain() {
    mark_.setHidden(true);
    hideProgress();
}

void RowDownloadLook::showDownloaded() {
    mark_.setHidden(false);
    hideProgress();
}

void RowDownloadLook::hideProgress() {
    ring_.setHidden(true);
    more_.setHidden(false);
}

}  // namespace varnoli
