/*
 * Declares the grid adapter for the user's playlists. It adds the tile cell's registration, each
 * tile's setup from its playlist, and the tile size to the shared grid adapter.
 */
#pragma once

#include "common/DiscoveryGridAdapter.h"
#include "models/catalogue/UserPlaylistResponse.h"

namespace varnoli {

// The user's playlists, two tiles to a row.
class MyPlaylistAdapter final : public DiscoveryGridAdapter<UserPlaylistModel> {
public:
    static void registerViews(ui::CollectionView& collection);

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
