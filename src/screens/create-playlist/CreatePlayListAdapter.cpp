/*
 * Feeds the playlist sheet's collection view from dataSource, each row a CreatePlaylistCell
 * configured with the playlist at that row's index.
 */
#include "screens/create-playlist/CreatePlayListAdapter.h"

#include "common/DequeueCell.h"
#include "screens/create-playlist/cells/CreatePlaylistCell.h"

namespace varnoli {

// The section argument is not used; the count is always the whole list.
int CreatePlayListAdapter::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* CreatePlayListAdapter::cellForItem(ui::CollectionView& collection,
                                                           const ui::IndexPath& path) {
    auto& cell = dequeueCell<CreatePlaylistCell>(collection, CreatePlaylistCell::kReuseIdentifier, path,
                                                 "Create playlist cell not load");
    // at() relies on this count matching dataSource; the sheet reloads the view whenever it
    // replaces the list.
    cell.configure(dataSource.at(path.item));
    return &cell;
}

}  // namespace varnoli
