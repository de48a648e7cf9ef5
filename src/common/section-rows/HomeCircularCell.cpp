#include "common/section-rows/HomeCircularCell.h"

#include "common/CircularCellCV.h"

namespace varnoli {

HomeCircularCell::HomeCircularCell()
    : HomeRowCell(CircularCellCV::kReuseIdentifier, [] { return ui::make<CircularCellCV>(); }) {}

// The tile fills the list's height inside its insets and leaves room under
// the circle for the name. A list too low for that gets tiles of no width,
// never a negative one.
QSizeF HomeCircularCell::roundTileSize(const ui::CollectionView& collection) {
    const double height = collection.bounds().height() - 32;
    return QSizeF(std::max(0.0, height - 40), std::max(0.0, height));
}

void HomeCircularCell::fill(ui::CollectionViewCell& tile, int index) {
    tileAs<CircularCellCV>(tile).configure(dataSourceList.at(index));
}

}  // namespace varnoli
