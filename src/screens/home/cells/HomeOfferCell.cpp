#include "screens/home/cells/HomeOfferCell.h"

#include "screens/home/cells/OfferSubCell.h"

namespace varnoli {

HomeOfferCell::HomeOfferCell()
    : HomeRowCell(OfferSubCell::kReuseIdentifier, [] { return ui::make<OfferSubCell>(); }) {}

// The card shows its own content; only its class is checked.
void HomeOfferCell::fill(ui::CollectionViewCell& tile, int) {
    tileAs<OfferSubCell>(tile);
}

}  // namespace varnoli
