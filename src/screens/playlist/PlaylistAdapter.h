/*
 * Declares the curated playlist grid's adapter: view registration, plus the tile and its size for
 * each PatchModel in the data source.
 */
#pragma once

#include "common/DiscoveryGridAdapter.h"
#include "models/feature/HomeResponse.h"

namespace varnoli {

// Curated playlist tiles, two to a row.
class PlaylistAdapter final : public DiscoveryGridAdapter<PatchModel> {
public:
    static void registerViews(ui::CollectionView& collection);

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
