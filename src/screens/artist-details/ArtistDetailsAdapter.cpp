/*
 * Feeds and lays out the artist page. It keeps one section each for the header, biography, banner,
 * songs, the artist's albums and artists you may like. Data comes in through the constructor and
 * `setSongs`, and cells are filled through the shared row helpers. Song taps, the more menu and
 * artist taps go to the weak `delegate`. The biography's expanded state lives here and decides
 * both its cell and its height, so toggling it reloads that section.
 */
#include "screens/artist-details/ArtistDetailsAdapter.h"

#include "common/SongsCell.h"
#include "common/detail-page/ArtistAlbumCell.h"
#include "common/detail-page/BiographyCell.h"
#include "common/detail-page/DetailRows.h"
#include "screens/artist-details/cells/ArtistBannerCell.h"
#include "screens/artist-details/cells/ArtistTopCell.h"
#include "screens/artist-details/cells/YouMayLikeCell.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"

#include <algorithm>
#include <random>

namespace varnoli {

namespace {

constexpr double kGap = 16;

// Shuffled once, at construction, so the order stays the same for as long as the page is shown.
QList<ArtistDataModel> shuffled(QList<ArtistDataModel> artists) {
    std::ranges::shuffle(artists, std::mt19937(std::random_device{}()));
    return artists;
}

}  // namespace

ArtistDetailsAdapter::ArtistDetailsAdapter(ArtistDetailsAdapterProtocol* owner, ArtistDataModel artist,
                                           QList<ArtistDataModel> otherArtists,
                                           ui::CollectionView* collection)
    : delegate(owner),
      topSectionData(std::move(artist)),
      youMightLikeData(shuffled(std::move(otherArtists))),
      collectionView(collection) {}

void ArtistDetailsAdapter::setSongs(const QList<SongDataModel>& songList) {
    dataSource = songList;
    if (collectionView) {
        // The header is reloaded too, because its cell is set up with whether any songs exist.
        collectionView->reloadSections({songs, header});
    }
}

int ArtistDetailsAdapter::numberOfSections(ui::CollectionView&) {
    // `youMayLike` is the last section, so there are that many sections plus one.
    return youMayLike + 1;
}

int ArtistDetailsAdapter::numberOfItems(ui::CollectionView&, int section) {
    switch (section) {
        case header:
            return 1;
        case biography:
            // Biography and banner show one row only when their data exists.
            return biographyData ? 1 : 0;
        case banner:
            return bannerData ? 1 : 0;
        case songs:
            return int(dataSource.size());
        case albums:
            // All albums share one scrolling row, so the section has at most one item.
            return albumByArtistData.isEmpty() ? 0 : 1;
        default:
            // Any other section is `youMayLike`, which is one row when there are other artists.
            return youMightLikeData.isEmpty() ? 0 : 1;
    }
}

ui::CollectionViewCell* ArtistDetailsAdapter::cellForItem(ui::CollectionView& collection,
                                                          const ui::IndexPath& path) {
    switch (path.section) {
        case header: {
            auto* cell = dequeueCell<ArtistTopCell>(collection, QStringLiteral("ArtistTopCell"), path);
            cell->configure(topSectionData, !dataSource.isEmpty());
            wireHeader(*cell, delegate.get());
            return cell;
        }
        case biography:
            return biographyCell(collection, path);
        case banner: {
            auto* cell = dequeueCell<ArtistBannerCell>(collection, ArtistBannerCell::kReuseIdentifier, path);
            cell->configure(topSectionData.artistName.value_or(QString()),
                            topSectionData.image.value_or(QString()));
            return cell;
        }
        case songs: {
            auto* cell = dequeueCell<SongsCell>(collection, QStringLiteral("SongsCell"), path);
            fillSongRow(*cell, dataSource.at(path.item), delegate.get());
            return cell;
        }
        case albums: {
            auto* cell = dequeueCell<ArtistAlbumCell>(collection, ArtistAlbumCell::kReuseIdentifier, path);
            fillAlbumsRow(*cell, albumByArtistData, delegate.get());
            return cell;
        }
        default:
            return youMayLikeCell(collection, path);
    }
}

ui::CollectionViewCell* ArtistDetailsAdapter::biographyCell(ui::CollectionView& collection,
                                                            const ui::IndexPath& path) {
    auto* cell = dequeueCell<BiographyCell>(collection, BiographyCell::kReuseIdentifier, path);
    cell->configure(biographyData, isBioGraphySelect);
    // The cell keeps a callback past this call and may be reused, so it holds weak references and
    // does nothing if either the adapter or the cell is gone.
    WeakRef<ArtistDetailsAdapter> self(this);
    QPointer<BiographyCell> shown(cell);
    cell->onReadMoreClick = [self, shown] {
        if (self && shown) {
            self->toggleBiography(shown);
        }
    };
    return cell;
}

void ArtistDetailsAdapter::toggleBiography(BiographyCell* cell) {
    isBioGraphySelect = !isBioGraphySelect;
    // The cell changes at once, and the reload below then makes the list ask `biographyHeight` for
    // the new size.
    cell->showExpanded(isBioGraphySelect);
    if (collectionView) {
        collectionView->reloadSections({biography});
    }
}

ui::CollectionViewCell* ArtistDetailsAdapter::youMayLikeCell(ui::CollectionView& collection,
                                                             const ui::IndexPath& path) {
    auto* cell = dequeueCell<YouMayLikeCell>(collection, YouMayLikeCell::kReuseIdentifier, path);
    cell->dataSource = youMightLikeData;
    cell->collectionView->reloadData();
    // A weak copy, so a tapped artist reaches the page only while it exists.
    WeakRef<ArtistDetailsAdapterProtocol> page = delegate;
    cell->didSelectArtist = [page](const ArtistDataModel& artist) {
        if (page) {
            page->openArtist(artist);
        }
    };
    return cell;
}

// Computed from the text rather than read from a shown cell: the list asks
// for sizes before it makes cells.
double ArtistDetailsAdapter::biographyHeight() const {
    // A collapsed state or a missing biography both give the fixed collapsed height.
    if (!isBioGraphySelect || !biographyData) {
        return BiographyCell::kCollapsedHeight;
    }
    return BiographyCell::expandedHeight(BiographyCell::importedText(*biographyData));
}

std::optional<QSizeF> ArtistDetailsAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath& path) {
    // Every row spans the screen width less the side insets; songs take the default case.
    const double width = ui::Screen::width() - kSideInsets;
    switch (path.section) {
        case header:
            return QSizeF(width, ArtistTopCell::kHeight);
        case biography:
            return QSizeF(width, biographyHeight());
        case banner:
            return QSizeF(width, ArtistBannerCell::kHeight);
        case albums:
            return QSizeF(width, kAlbumsRowHeight);
        case youMayLike:
            return QSizeF(width, YouMayLikeCell::kHeight);
        default:
            return QSizeF(width, kSongHeight);
    }
}

// A section with items keeps a gap above it; an empty one takes no room.
std::optional<ui::EdgeInsets> ArtistDetailsAdapter::insetForSection(ui::CollectionView& collection,
                                                                    int section) {
    // The last section gets a gap below as well as above.
    if (section == youMayLike) {
        return ui::EdgeInsets{kGap, 0, kGap, 0};
    }
    // The header always keeps its gap, even though it never has zero items.
    const bool shown = section == header || numberOfItems(collection, section) > 0;
    return shown ? ui::EdgeInsets{kGap, 0, 0, 0} : ui::EdgeInsets{};
}

std::optional<QSizeF> ArtistDetailsAdapter::referenceSizeForFooter(ui::CollectionView&, int section) {
    // Only the last section has a footer; every other gets a zero size.
    return section == youMayLike ? QSizeF(ui::Screen::width(), kFooterHeight) : QSizeF(0, 0);
}

bool ArtistDetailsAdapter::shouldSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    // Only song rows can be selected; header, biography, banner and album taps come through their
    // own callbacks.
    return path.section == songs;
}

// The header's play state changes with what the player now plays.
void ArtistDetailsAdapter::didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    // A stale index past the current songs is ignored.
    if (path.section != songs || path.item >= dataSource.size()) {
        return;
    }
    if (delegate) {
        // The whole song list is handed over with the tapped index, so the player can go on
        // through the rest.
        delegate->playSong(dataSource, path.item);
    }
    // Only the header item is reloaded; the song rows stay as they are.
    collection.reloadItems({ui::IndexPath{header, 0}});
}

}  // namespace varnoli
