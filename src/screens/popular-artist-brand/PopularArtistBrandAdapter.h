/*
 * Declares the four-per-row artist adapter; its screen registers the views and then attaches it.
 */
#pragma once

#include "common/DiscoveryGridAdapter.h"
#include "models/ArtistDataModel.h"

namespace varnoli {

// Round artist tiles, four to a row.
class PopularArtistBrandAdapter final : public DiscoveryGridAdapter<ArtistDataModel> {
public:
    // Call this on the grid before it asks for any tile.
    static void registerViews(ui::CollectionView& collection);

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
