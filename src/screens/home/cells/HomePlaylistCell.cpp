/*
 * Fills each PlaylistCell tile of the curated playlist row with the dataSource entry at its index.
 */
#include "screens/home/cells/HomePlaylistCell.h"

#include "common/section-rows/PlaylistCell.h"

namespace varnoli {

HomePlaylistCell::HomePlaylistCell()
    : HomeRowCell(PlaylistCell::kReuseIdentifier, [] { return ui::make<PlaylistCell>(); }) {}

void HomePlaylistCell::fill(ui::CollectionViewCell& tile, int index) {
    tileAs<PlaylistCell>(tile).configure(dataSource.at(index));
}

}  // namespace varnoli
