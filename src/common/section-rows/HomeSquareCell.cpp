/*
 * Fills a row of square tiles from its PatchModel list and picks the tile size from isHome.
 */
#include "common/section-rows/HomeSquareCell.h"

#include "common/section-rows/SquareSubCell.h"
#include "ui/ImageView.h"

namespace varnoli {

HomeSquareCell::HomeSquareCell()
    : HomeRowCell(SquareSubCell::kReuseIdentifier, [] { return ui::make<SquareSubCell>(); }) {}

QSizeF HomeSquareCell::tileSize(const ui::CollectionView&) const {
    return isHome ? QSizeF(104, 136) : QSizeF(100, 130);
}

void HomeSquareCell::fill(ui::CollectionViewCell& tile, int index) {
    auto& square = tileAs<SquareSubCell>(tile);
    square.configure(dataSourceList.at(index));
    // Every tile of this row hides the play mark, which configure leaves as it was.
    square.markIV->setHidden(true);
}

}  // namespace varnoli
