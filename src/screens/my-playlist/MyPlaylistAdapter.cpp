/*
 * Supplies the playlist grid's cells and their size; the item list and footer come from the shared
 * grid adapter.
 */
#include "screens/my-playlist/MyPlaylistAdapter.h"

#include "common/DequeueCell.h"
#include "screens/my-playlist/cells/MyPlaylistCell.h"

#include <algorithm>
#include <cmath>

namespace varnoli {

void MyPlaylistAdapter::registerViews(ui::CollectionView& collection) {
    collection.registerCell<MyPlaylistCell>(MyPlaylistCell::kReuseIdentifier);
    registerFooter(collection);
}

ui::CollectionViewCell* MyPlaylistAdapter::cellForItem(ui::CollectionView& collection,
                                                       const ui::IndexPath& path) {
    auto& cell = dequeueCell<MyPlaylistCell>(collection, MyPlaylistCell::kReuseIdentifier, path,
                                             "My playlist cell load failed");
    const UserPlaylistModel& playlist = dataSource.at(path.item);
    // The name and song list are passed as optionals, and the cell fills in defaults.
    cell.configure(playlist.name, playlist.data);
    return &cell;
}

// Two tiles and the gap between them inside the side insets; half as high as wide.
std::optional<QSizeF> MyPlaylistAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    // On a 390-wide screen, (390 - 48) / 2 gives tiles 171 wide and 85 high; a screen narrower
    // than 48 gives zero.
    const double width = std::max(0.0, std::floor((ui::Screen::width() - 48) * 0.5));
    return QSizeF(width, std::floor(width * 0.5));
}

}  // namespace varnoli
