/*
 * Declares the three-per-row album adapter; its screen registers the views before attaching it to
 * the grid.
 */
#pragma once

#include "common/DiscoveryGridAdapter.h"
#include "models/AlbumDataModel.h"

namespace varnoli {

// Album cards, three to a row.
class PopularAlbumTopTrendingAdaptar final : public DiscoveryGridAdapter<AlbumDataModel> {
public:
    // Call this before the grid first asks for a card, since cards are dequeued under this class's
    // reuse identifier.
    static void registerViews(ui::CollectionView& collection);

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
