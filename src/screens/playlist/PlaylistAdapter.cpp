/*
 * Feeds the curated playlist grid: it registers the tile and the footer, fills each dequeued tile
 * from the matching entry of the data source, and gives every tile the same size, two to a row
 * across the screen.
 */
#include "screens/playlist/PlaylistAdapter.h"

#include "common/DequeueCell.h"
#include "common/section-rows/PlaylistCell.h"

#include <algorithm>
#include <cmath>

namespace varnoli {

void PlaylistAdapter::registerViews(ui::CollectionView& collection) {
    collection.registerCell<PlaylistCell>(PlaylistCell::kReuseIdentifier);
    // The footer view comes from the grid adapter base; registering it here lets the grid dequeue
    // it.
    registerFooter(collection);
}

ui::CollectionViewCell* PlaylistAdapter::cellForItem(ui::CollectionView& collection,
                                                     const ui::IndexPath& path) {
    auto& cell = dequeueCell<PlaylistCell>(collection, PlaylistCell::kReuseIdentifier, path,
                                           "play list cell load failed");
    cell.configure(dataSource.at(path.item));
    return &cell;
}

// Two tiles and the gap between them inside the side insets, in the
// artwork's landscape shape.
std::optional<QSizeF> PlaylistAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    // Example: a 375-point screen gives floor((375 - 48) * 0.5) = 163 wide and floor(0.73 * 163) =
    // 118 tall; a screen narrower than 48 points gives a zero-size tile.
    const double width = std::max(0.0, std::floor((ui::Screen::width() - 48) * 0.5));
    return QSizeF(width, std::floor(0.73 * width));
}

}  // namespace varnoli
