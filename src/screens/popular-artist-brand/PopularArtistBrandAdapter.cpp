/*
 * Supplies the popular-artist grid: it registers the round tile class and the footer, fills each
 * tile from the artist at the path's item, and sizes the tiles four to a row.
 */
#include "screens/popular-artist-brand/PopularArtistBrandAdapter.h"

#include "common/CircularCellCV.h"
#include "common/DequeueCell.h"

#include <cmath>

namespace varnoli {

void PopularArtistBrandAdapter::registerViews(ui::CollectionView& collection) {
    collection.registerCell<CircularCellCV>(CircularCellCV::kReuseIdentifier);
    registerFooter(collection);
}

ui::CollectionViewCell* PopularArtistBrandAdapter::cellForItem(ui::CollectionView& collection,
                                                               const ui::IndexPath& path) {
    auto& cell = dequeueCell<CircularCellCV>(collection, CircularCellCV::kReuseIdentifier, path,
                                             "Popular cell not load");
    cell.configure(dataSource.at(path.item));
    return &cell;
}

// Four tiles and three gaps between the two side insets; the title sits under a square picture.
std::optional<QSizeF> PopularArtistBrandAdapter::sizeForItem(ui::CollectionView& /*collection*/,
                                                             const ui::IndexPath& /*path*/) {
    // 80 covers the two side insets and three gaps. For example, a 400-point screen gives
    // floor(320 × 0.25) = 80, so the tile is 80 by 128.
    const double width = std::max(0.0, std::floor((ui::Screen::width() - 80) * 0.25));
    // 48 points under the square picture leave room for the title.
    return QSizeF(width, width + 48);
}

}  // namespace varnoli
