#pragma once

#include "common/DiscoveryGridAdapter.h"

#include <QString>

namespace varnoli {

// Six full-width placeholder blocks that alternate a square-tile row and a
// video row, both empty, closed by the common footer. The block texts are
// shown nowhere: they only go with a tap.
class PopularPodcastAdapter final : public DiscoveryGridAdapter<QString> {
public:
    static constexpr double kBlockHeight = 180;

    PopularPodcastAdapter();

    static void registerViews(ui::CollectionView& collection);

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return 0.0; }
    std::optional<double> minimumInteritemSpacing(ui::CollectionView&, int) override { return 0.0; }
};

}  // namespace varnoli
