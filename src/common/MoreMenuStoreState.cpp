/*
 * Rewrites finished more-menu rows to match the on-device store: for the kinds the store keeps,
 * each action already recorded there becomes its undo row in the same slot. Three independent
 * lookups run; download and favourite use the song model's identifier, and watch-later runs only
 * for videos, using the video model's identifier.
 */
#include "common/MoreMenuStoreState.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ContentType.h"

#include <algorithm>

namespace varnoli {

namespace {

bool storeKeeps(ContentType kind) {
    switch (kind) {
        case ContentType::s:
        case ContentType::podcast:
        case ContentType::v:
        case ContentType::a:
        case ContentType::r:
        case ContentType::p:
            return true;
        default:
            return false;
    }
}

// Replaces the first row of kind `from`, if any, with a row of kind `to`.
void swapFirst(QList<MoreMenuModel>& rows, MenuItemType from, MenuItemType to) {
    // Matches on each row's type through the projection. If the builder left the row out, as it
    // does for premium rows, nothing is swapped.
    const auto row = std::ranges::find(rows, from, &MoreMenuModel::type);
    if (row != rows.end()) {
        *row = MoreMenuModel::of(to);
    }
}

}  // namespace

QList<MoreMenuModel> withStoreState(QList<MoreMenuModel> rows, const AnyContent& content) {
    const SongDataModel& song = content.toSongDataModel();
    const ContentType kind(song.contentType);
    if (!storeKeeps(kind)) {
        return rows;
    }
    const DatabaseHandler store{viewContext()};
    if (store.getSongBy(song.contentID)) {
        swapFirst(rows, MenuItemType::offlineDownload, MenuItemType::removeDownload);
    }
    if (kind == ContentType::v && store.getVideoBy(content.toVideoDataModel().contentID)) {
        swapFirst(rows, MenuItemType::addWatchLater, MenuItemType::removeWatchLater);
    }
    if (store.getFavByContentId(song.contentID)) {
        swapFirst(rows, MenuItemType::addFavourite, MenuItemType::removeFavourite);
    }
    return rows;
}

}  // namespace varnoli
