/*
 * Drives a list row's download mark, progress ring and more button from the store and from a
 * DownloadFollower. check picks the look from a stored record or a running download, follow's
 * callbacks switch the ring in for the more button, and showPlain and showDownloaded both end in
 * hideProgress.
 */
#include "common/RowDownloadLook.h"

#include "common/CircularProgress.h"
#include "common/ItemDownload.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace varnoli {

RowDownloadLook::RowDownloadLook(ui::ImageView& mark, CircularProgress& ring, ui::Button& more, QObject& row)
    : QObject(&row), mark_(mark), ring_(ring), more_(more) {}

void RowDownloadLook::check(const SongDataModel& item) {
    follower_.stop();
    // A stored record wins over any running download.
    if (DatabaseHandler{viewContext()}.getSongBy(item.contentID)) {
        showDownloaded();
        return;
    }
    const std::optional<QString> key = downloadKey(item);
    if (!key || !follow(*key)) {
        showPlain();
    }
}

void RowDownloadLook::forget() {
    follower_.stop();
    showPlain();
}

// The row looks as it did until the first progress call; a failed download
// leaves it as it is.
bool RowDownloadLook::follow(const QString& key) {
    return follower_.follow(
        key,
        [this](double fraction) {
            ring_.setProgress(fraction, true);
            more_.setHidden(true);
            ring_.setHidden(false);
        },
        [this](const platform::DownloadResult& result) {
            if (result) {
                showDownloaded();
                // Resets the ring to empty, so a later download starts from zero.
                ring_.setProgress(0.0, true);
            }
        });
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
