/*
 * Implements the list layout that detail pages share and the helpers that wire header, song and
 * album cells to the page. Each callback captures a WeakRef to the page and checks it when tapped,
 * so a tap after the page is gone does nothing. Cells are reused, so each fill replaces the
 * previous callbacks.
 */
#include "common/detail-page/DetailRows.h"

#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/ArtistAlbumCell.h"

namespace varnoli {

namespace {
constexpr double kSpacing = 12;
}  // namespace

ui::CollectionReusableView* DetailList::viewForSupplementaryElement(ui::CollectionView& collection,
                                                                    ui::SupplementaryKind kind,
                                                                    const ui::IndexPath& path) {
    // Headers and any other kind get no view.
    if (kind != ui::SupplementaryKind::Footer) {
        return nullptr;
    }
    return collection.dequeueReusableSupplementaryView(kind, CommonFooter::kReuseIdentifier, path);
}

std::optional<double> DetailList::minimumLineSpacing(ui::CollectionView&, int) {
    return kSpacing;
}

std::optional<double> DetailList::minimumInteritemSpacing(ui::CollectionView&, int) {
    return kSpacing;
}

void wireHeader(AlbumTopCell& cell, WeakRef<DetailPageOwner> page) {
    cell.onPlay = [page] {
        if (page) {
            page->playFromHeader();
        }
    };
    // Reports false without calling the page when the page is gone.
    cell.onFav = [page] { return page && page->toggleFavourite(); };
    cell.onShare = [page](ui::View*) {
        if (page) {
            page->shareContent();
        }
    };
}

void fillSongRow(SongsCell& cell, const SongDataModel& song, WeakRef<DetailPageOwner> page) {
    cell.configure(song);
    // The song is captured by value, so the callback stays tied to this row's song even after the
    // list changes.
    cell.onMoreMenu = [page, song] {
        if (page) {
            page->openMoreMenu(song);
        }
    };
    // Forwards whatever song the cell reports, not the one captured above.
    cell.onRBT = [page](const std::optional<SongDataModel>& tapped) {
        if (page) {
            page->openCallerTune(tapped);
        }
    };
}

void fillAlbumsRow(ArtistAlbumCell& cell, const QList<AlbumDataModel>& albums,
                   WeakRef<DetailPageOwner> page) {
    // The row holds variant items. Only album items lead to a route below, and items of any other
    // alternative are ignored.
    cell.dataSource = QList<AlbumRowItem>(albums.cbegin(), albums.cend());
    cell.collectionView->reloadData();
    cell.onAlbumItemPressed = [page](const AlbumRowItem& item) {
        if (const auto* album = std::get_if<AlbumDataModel>(&item); album != nullptr && page) {
            page->openAlbum(*album);
        }
    };
}

}  // namespace varnoli
