#pragma once

#include "common/DiscoveryGridAdapter.h"
#include "models/VideoDataModel.h"

namespace varnoli {

// Video tiles, two to a row, the picture in 16:10 over two lines of text.
class TopTrendingMusicVideoAdapter final : public DiscoveryGridAdapter<VideoDataModel> {
public:
    static void registerViews(ui::CollectionView& collection);

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
