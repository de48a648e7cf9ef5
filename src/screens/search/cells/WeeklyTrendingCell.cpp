/*
 * Builds the titled trending songs row on square tiles. showUnmarked fills them and stops the app
 * if a tile is not a SquareSubCell.
 */
#include "screens/search/cells/WeeklyTrendingCell.h"

#include "screens/search/cells/SquareSearchRowCell.h"
#include "ui/Label.h"

namespace varnoli {

WeeklyTrendingCell::WeeklyTrendingCell()
    : TrendingRowCell(SquareSubCell::kReuseIdentifier, [] { return ui::make<SquareSubCell>(); }) {
    titleLabel->setText(QStringLiteral("Trending Songs"));
}

void WeeklyTrendingCell::fill(ui::CollectionViewCell& tile, int index) {
    showUnmarked(tile, dataSource.at(index));
}

}  // namespace varnoli
