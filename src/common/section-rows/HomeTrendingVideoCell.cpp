/*
 * Fills each tile of the video row from trendingVideos by index; HomeVideoCell is the one tile
 * kind it registers.
 */
#include "common/section-rows/HomeTrendingVideoCell.h"

#include "common/section-rows/HomeVideoCell.h"

namespace varnoli {

HomeTrendingVideoCell::HomeTrendingVideoCell()
    : HomeRowCell(HomeVideoCell::kReuseIdentifier, [] { return ui::make<HomeVideoCell>(); }) {}

void HomeTrendingVideoCell::fill(ui::CollectionViewCell& tile, int index) {
    tileAs<HomeVideoCell>(tile).configure(trendingVideos.at(index));
}

}  // namespace varnoli
