/*
 * Lays out the trending video grid: registers the video cell and footer, fills each cell from
 * dataSource, and gives every tile the same size from the screen width.
 */
#include "screens/top-trending-music-video/TopTrendingMusicVideoAdapter.h"

#include "common/DequeueCell.h"
#include "screens/top-trending-music-video/cells/TopTrendingMusicVideoCell.h"

#include <cmath>

namespace varnoli {

namespace {

constexpr double kPictureRatio = 0.625;
constexpr double kTextHeight = 40;

}  // namespace

void TopTrendingMusicVideoAdapter::registerViews(ui::CollectionView& collection) {
    collection.registerCell<TopTrendingMusicVideoCell>(TopTrendingMusicVideoCell::kReuseIdentifier);
    registerFooter(collection);
}

ui::CollectionViewCell* TopTrendingMusicVideoAdapter::cellForItem(ui::CollectionView& collection,
                                                                  const ui::IndexPath& path) {
    auto& cell =
        dequeueCell<TopTrendingMusicVideoCell>(collection, TopTrendingMusicVideoCell::kReuseIdentifier, path,
                                               "Top trending music video cell load failed");
    cell.configure(dataSource.at(path.item));
    return &cell;
}

// Two tiles and the gap between them fill the width between the side insets.
std::optional<QSizeF> TopTrendingMusicVideoAdapter::sizeForItem(ui::CollectionView& /*collection*/,
                                                                const ui::IndexPath& /*path*/) {
    // The 48 covers two 16-point side insets and a 16-point gap between tiles. For example, a
    // 390-wide screen gives floor(342 / 2) = 171. std::max keeps a very narrow screen from
    // producing a negative width.
    const double width = std::max(0.0, std::floor((ui::Screen::width() - 48) * 0.5));
    // For example, width 171 gives 171 × 0.625 = 106.875 for the picture, plus 40 for text, so
    // 146.875.
    return QSizeF(width, width * kPictureRatio + kTextHeight);
}

}  // namespace varnoli
