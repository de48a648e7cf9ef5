/*
 * Binds model data and callbacks to the shared detail-page rows. A song row reports the song it
 * was filled with, and an albums row reports the album of a tapped tile.
 */
#include "screens/album-details/DetailRows.h"

#include "common/SongsCell.h"
#include "screens/album-details/cells/ArtistAlbumCell.h"

namespace varnoli {

void fillSongRow(SongsCell& cell, const SongDataModel& song, std::function<void(const SongDataModel&)> onMore,
                 std::function<void(const std::optional<SongDataModel>&)> onCallerTune) {
    cell.configure(song);
    // The song is captured by value, so the more button reports the song given at fill time, even
    // after `song`'s owner changes.
    cell.onMoreMenu = [song, onMore = std::move(onMore)] { onMore(song); };
    cell.onRBT = std::move(onCallerTune);
}

void fillAlbumsRow(ArtistAlbumCell& cell, const QList<AlbumDataModel>& albums,
                   std::function<void(const AlbumDataModel&)> onAlbum) {
    // Each album becomes the album alternative of `AlbumRowItem`.
    cell.dataSource = QList<AlbumRowItem>(albums.cbegin(), albums.cend());
    cell.collectionView->reloadData();
    cell.onAlbumItemPressed = [onAlbum = std::move(onAlbum)](const AlbumRowItem& item) {
        // Episode tiles give no callback here; only album items reach `onAlbum`.
        if (const auto* album = std::get_if<AlbumDataModel>(&item)) {
            onAlbum(*album);
        }
    };
}

}  // namespace varnoli
