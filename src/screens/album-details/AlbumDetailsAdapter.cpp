/*
 * Feeds a CollectionView the album page's list. The header section holds one AlbumTopCell, the
 * songs section has one row for each dataSource entry, and a third section appears only when
 * bottomData has albums, all of them in one row. lastSection() settles the number of sections and
 * which section gets the bottom margin and the footer. Taps on songs go to delegate, a weak
 * reference checked before it is called.
 */
#include "screens/album-details/AlbumDetailsAdapter.h"

#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/ArtistAlbumCell.h"
#include "common/detail-page/DetailRows.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"

namespace varnoli {

namespace {

constexpr double kLastSectionMargin = 16;

}  // namespace

int AlbumDetailsAdapter::numberOfSections(ui::CollectionView&) {
    // With bottomData empty lastSection() is songs (1), giving 2 sections; otherwise it is albums
    // (2), giving 3.
    return lastSection() + 1;
}

int AlbumDetailsAdapter::numberOfItems(ui::CollectionView&, int section) {
    // The header and the albums section have one item each; the single albums cell shows every
    // entry of bottomData.
    return section == songs ? int(dataSource.size()) : 1;
}

ui::CollectionViewCell* AlbumDetailsAdapter::cellForItem(ui::CollectionView& collection,
                                                         const ui::IndexPath& path) {
    switch (path.section) {
        case header: {
            auto* cell = dequeueCell<AlbumTopCell>(collection, QStringLiteral("AlbumTopCell"), path);
            cell->configure(topData, !dataSource.isEmpty());
            // Without a page the header keeps the answers it has.
            if (delegate) {
                wireHeader(*cell, delegate.get());
            }
            return cell;
        }
        case songs: {
            auto* cell = dequeueCell<SongsCell>(collection, QStringLiteral("SongsCell"), path);
            // path.item indexes dataSource directly, so dataSource must not change without
            // reloadData().
            fillSongRow(*cell, dataSource.at(path.item), delegate.get());
            return cell;
        }
        default: {
            auto* cell = dequeueCell<ArtistAlbumCell>(collection, ArtistAlbumCell::kReuseIdentifier, path);
            fillAlbumsRow(*cell, bottomData, delegate.get());
            return cell;
        }
    }
}

std::optional<QSizeF> AlbumDetailsAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath& path) {
    // Every row is as wide as the screen less kSideInsets.
    const double width = ui::Screen::width() - kSideInsets;
    switch (path.section) {
        case header:
            return QSizeF(width, AlbumTopCell::kBaseHeight + AlbumTopCell::headerSubtitleSpace);
        case songs:
            return QSizeF(width, kSongHeight);
        default:
            return QSizeF(width, kAlbumsRowHeight);
    }
}

std::optional<ui::EdgeInsets> AlbumDetailsAdapter::insetForSection(ui::CollectionView&, int section) {
    if (section != lastSection()) {
        // Only the last section has insets; every other section gets zero on all sides.
        return ui::EdgeInsets{};
    }
    // A playlist's songs follow straight on from its header.
    const bool isPlaylist = topData.contentType == QLatin1String("P");
    // An album with other albums gives its albums section 16 above and below; a playlist without
    // them gives its songs section 0 above and 16 below.
    return ui::EdgeInsets{isPlaylist ? 0 : kLastSectionMargin, 0, kLastSectionMargin, 0};
}

std::optional<QSizeF> AlbumDetailsAdapter::referenceSizeForFooter(ui::CollectionView&, int section) {
    // A zero size elsewhere means no footer, so exactly one footer shows, under whichever section
    // is last.
    return section == lastSection() ? QSizeF(ui::Screen::width(), kFooterHeight) : QSizeF(0, 0);
}

bool AlbumDetailsAdapter::shouldSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    return path.section == songs;
}

void AlbumDetailsAdapter::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    if (path.section == songs && delegate) {
        delegate->didSelectSong(path.item);
    }
}

}  // namespace varnoli
