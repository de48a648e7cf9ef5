// The rule that decides a more menu's rows for an item and the screen it was
// opened from. Presenters size the sheet with it, so the two always agree.
#include "common/MoreMenuVC.h"

#include "common/MenuCell.h"
#include "core/AppData.h"

namespace varnoli {

namespace {

using enum MenuItemType;

// The rows every item of a kind starts with.
QList<MenuItemType> rowsOfKind(ContentType kind) {
    switch (kind) {
        case ContentType::s:
            return {offlineDownload, addFavourite, addToPlaylist};
        case ContentType::v:
            return {offlineDownload, addFavourite, addWatchLater};
        case ContentType::podcast:
        case ContentType::pe:
        case ContentType::ps:
        case ContentType::pt:
            return {offlineDownload, addFavourite};
        case ContentType::a:
            return {addFavourite, gotoArtist};
        case ContentType::r:
            return {addFavourite, gotoAlbum};
        case ContentType::p:
            return {addFavourite};
        case ContentType::videoPodcast:
        case ContentType::banner:
        case ContentType::unknown:
            return {};
    }
    return {};
}

// A song's ways to its artist and album, by the screen it was opened from.
// An identifier that is present counts, even when empty.
void addSongRoutes(QList<MenuItemType>& rows, const SongDataModel& song, MenuFromType from) {
    switch (from) {
        case MenuFromType::Album:
            if (song.artistID) {
                rows << gotoArtist;
            }
            return;
        case MenuFromType::Artist:
            if (song.albumID) {
                rows << gotoAlbum;
            }
            return;
        case MenuFromType::Download:
        case MenuFromType::Songs:
        case MenuFromType::UserPlaylist:
        case MenuFromType::Favourite:
            if (song.artistID) {
                rows << gotoArtist;
            }
            if (song.albumID) {
                rows << gotoAlbum;
            }
            if (from == MenuFromType::UserPlaylist) {
                rows.removeAll(addToPlaylist);
                rows << removeFromPlaylist;
            }
            return;
        case MenuFromType::Podcast:
        case MenuFromType::PodCastVideo:
        case MenuFromType::Playlist:
        case MenuFromType::Video:
        case MenuFromType::None:
            return;
    }
}

bool isPremiumOnly(MenuItemType type) {
    return type == offlineDownload || type == addFavourite || type == addWatchLater;
}

}  // namespace

QList<MoreMenuModel> MoreMenuVC::buildMenuItems(const AnyContent& content, MenuFromType from) {
    const SongDataModel& item = content.toSongDataModel();
    const ContentType kind(item.contentType);
    QList<MenuItemType> rows = rowsOfKind(kind);
    if (kind == ContentType::s) {
        addSongRoutes(rows, item, from);
    } else if (kind == ContentType::r && item.artistID) {
        rows << gotoArtist;
    }
    if (!AppData::shared().isPremiumFeatureShow()) {
        rows.removeIf(isPremiumOnly);
    }
    QList<MoreMenuModel> models;
    models.reserve(rows.size());
    for (const MenuItemType type : rows) {
        models << MoreMenuModel::of(type);
    }
    return models;
}

double MoreMenuVC::menuHeight(const AnyContent& content, MenuFromType from) {
    return double(buildMenuItems(content, from).size()) * MenuCell::kHeight + kFixedHeight;
}

}  // namespace varnoli
