/*
 * Builds the trending videos row on TVideoCell tiles, each filled from the video at its index in
 * dataSource.
 */
#include "screens/search/cells/TrendingVideoCell.h"

#include "common/section-rows/TVideoCell.h"

namespace varnoli {

TrendingVideoCell::TrendingVideoCell()
    : TrendingRowCell(TVideoCell::kReuseIdentifier, [] { return ui::make<TVideoCell>(); }) {}

void TrendingVideoCell::fill(ui::CollectionViewCell& tile, int index) {
    tileAs<TVideoCell>(tile).configure(dataSource.at(index));
}

}  // namespace varnoli
