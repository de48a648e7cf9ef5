#include "screens/search/cells/ArtistSearchCell.h"

#include "common/CircularCellCV.h"

namespace varnoli {

ArtistSearchCell::ArtistSearchCell()
    : HomeRowCell(CircularCellCV::kReuseIdentifier, [] { return ui::make<CircularCellCV>(); }) {}

// The circle fills the list's height inside its insets, with room under it for
// the name; a list too low for that gets empty tiles, never negative ones.
QSizeF ArtistSearchCell::tileSize(const ui::CollectionView& collection) const {
    const double height = std::max(0.0, collection.bounds().height() - 32);
    return QSizeF(std::max(0.0, height - 40), height);
}

void ArtistSearchCell::fill(ui::CollectionViewCell& tile, int index) {
    tileAs<CircularCellCV>(tile).configure(dataSourceList.at(index));
}

}  // namespace varnoli
