#include "common/RowDownloadLook.h"

#include "common/CircularProgress.h"
#include "common/FollowDownload.h"
#include "common/ItemDownload.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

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
    return followDownload(key, *this,
                          DownloadRowLook{
                              .showsItem = [this, key] { return shows(key); },
                              .showProgress =
                                  [this](double fraction) {
                                      ring_.setProgress(fraction, true);
                                      more_.setHidden(true);
                                      ring_.setHidden(false);
                                  },
                              .showDownloaded =
                                  [this] {
                                      showDownloaded();
                                      ring_.setProgress(0.0, true);
                                  },
                              .showOtherItem = [this] { hideProgress(); },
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
