#pragma once

#include "common/DiscoveryGridAdapter.h"
#include "models/SongDataModel.h"

#include <functional>

namespace varnoli {

// The rows of the latest-release and watch-later list: a song row for a
// song, a video row for anything else, each with its more button.
class LatestReleaseWatchLaterAdapter final : public DiscoveryGridAdapter<SongDataModel> {
public:
    // The more button of a row, with the item the row shows when pressed.
    std::function<void(const SongDataModel&)> onMoreMenu = [](const SongDataModel&) {};

    static void registerViews(ui::CollectionView& collection);

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<double> minimumLineSpacing(ui::CollectionView& collection, int section) override;

private:
    // What a row's more button does: reads the row's item when pressed, so a
    // list that has since become shorter opens nothing.
    std::function<void()> moreMenuOfRow(int row);
};

}  // namespace varnoli
