/*
 * Reads one tab's downloads from the store and passes them to the screen. A read that yields
 * nothing becomes an empty list, and a screen that has already gone gets nothing.
 */
#include "screens/my-download/MyDownloadVM.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

namespace varnoli {

namespace {

std::optional<QList<SongDataModel>> fetch(DownloadMenuType tab) {
    const DatabaseHandler store{viewContext()};
    switch (tab) {
        case DownloadMenuType::songs:
            return store.fetchSong();
        case DownloadMenuType::videos:
            return store.fetchVideo();
        case DownloadMenuType::podcast:
            return store.fetchPodcast();
        case DownloadMenuType::all:
            break;
    }
    // The all tab, and any value the switch does not name, reads every download.
    return store.fetchAll();
}

}  // namespace

void MyDownloadVM::load(DownloadMenuType tab) const {
    const QList<SongDataModel> downloads = fetch(tab).value_or(QList<SongDataModel>());
    if (presenter_) {
        presenter_->showDownloads(downloads);
    }
}

}  // namespace varnoli
