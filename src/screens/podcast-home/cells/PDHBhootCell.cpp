/*
 * The tile row: SquareSubCell tiles inset 8 from the top and 16 at the sides, each configured with
 * its own item.
 */
#include "screens/podcast-home/cells/PDHBhootCell.h"

#include "common/section-rows/SquareSubCell.h"

namespace varnoli {

PDHBhootCell::PDHBhootCell()
    : PodcastItemsRowCell(
          SquareSubCell::kReuseIdentifier, [] { return ui::make<SquareSubCell>(); },
          ui::EdgeInsets{.top = 8, .left = 16, .bottom = 0, .right = 16}),
      collectionView(items) {}

void PDHBhootCell::fill(ui::CollectionViewCell& tile, const PodcastHomePatchItem& item) {
    // A tile of any other class is left unfilled.
    if (auto* square = qobject_cast<SquareSubCell*>(&tile)) {
        square->configure(item);
    }
}

}  // namespace varnoli
