/*
 * Supplies the album grid's cards and their sizes. It registers the card class and the shared
 * footer. It fills each dequeued card from the album at the path's item and sizes every card so
 * that three fit in a row.
 */
#include "screens/popular-album-top-trending/PopularAlbumTopTrendingAdaptar.h"

#include "common/DequeueCell.h"
#include "screens/popular-album-top-trending/cells/PopularAlbumTopTrendingCell.h"

#include <cmath>

namespace varnoli {

void PopularAlbumTopTrendingAdaptar::registerViews(ui::CollectionView& collection) {
    collection.registerCell<PopularAlbumTopTrendingCell>(PopularAlbumTopTrendingCell::kReuseIdentifier);
    registerFooter(collection);
}

ui::CollectionViewCell* PopularAlbumTopTrendingAdaptar::cellForItem(ui::CollectionView& collection,
                                                                    const ui::IndexPath& path) {
    auto& cell =
        dequeueCell<PopularAlbumTopTrendingCell>(collection, PopularAlbumTopTrendingCell::kReuseIdentifier,
                                                 path, "Popular Album top trendign cell load failed");
    // `at` reads the album at the same index as the cell, so the list must hold at least as many
    // entries as the grid shows.
    cell.configure(dataSource.at(path.item));
    return &cell;
}

// Three cards and two gaps between the two side insets; the texts sit under a square cover.
std::optional<QSizeF> PopularAlbumTopTrendingAdaptar::sizeForItem(ui::CollectionView& /*collection*/,
                                                                  const ui::IndexPath& /*path*/) {
    // 64 covers the two side insets and the two gaps between cards. For example, a 400-point
    // screen gives floor(336 / 3) = 112. The max keeps screens narrower than 64 points from giving
    // a negative width.
    const double width = std::max(0.0, std::floor((ui::Screen::width() - 64) / 3));
    // The 40 points under the square cover hold the card's 18-point title row and 16-point
    // subtitle row.
    return QSizeF(width, width + 40);
}

}  // namespace varnoli
