/*
 * Builds the artist result row on round CircularCellCV tiles, which the HomeRowCell factory
 * creates and dataSourceList fills.
 */
#include "screens/search/cells/ArtistSearchCell.h"

#include "common/CircularCellCV.h"

namespace varnoli {

ArtistSearchCell::ArtistSearchCell()
    : HomeRowCell(CircularCellCV::kReuseIdentifier, [] { return ui::make<CircularCellCV>(); }) {}

void ArtistSearchCell::fill(ui::CollectionViewCell& tile, int index) {
    tileAs<CircularCellCV>(tile).configure(dataSourceList.at(index));
}

}  // namespace varnoli
