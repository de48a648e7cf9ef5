#pragma once

#include "common/section-rows/HomeRowCell.h"
#include "common/section-rows/SquareSubCell.h"
#include "ui/ImageView.h"

namespace varnoli {

// Fills a square tile of a search row, which never shows the tile's mark.
template <class Item>
void showUnmarked(ui::CollectionViewCell& tile, const Item& item) {
    auto* square = qobject_cast<SquareSubCell*>(&tile);
    if (square == nullptr) {
        qFatal("Square search tile load failed");
    }
    square->configure(item);
    square->markIV->setHidden(true);
}

// A search row of square tiles, a little smaller when `isHome` is false.
class SquareSearchRowCell : public HomeRowCell {
    Q_OBJECT

public:
    static constexpr QSizeF kTileSize{104, 136};
    static constexpr QSizeF kSmallTileSize{100, 130};

    bool isHome = true;

protected:
    SquareSearchRowCell();

    QSizeF tileSize(const ui::CollectionView&) const override { return isHome ? kTileSize : kSmallTileSize; }
};

}  // namespace varnoli
