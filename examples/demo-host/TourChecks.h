#pragma once

#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"
#include "ui/ImageView.h"

// What the tour steps wait for before they shoot.

// Whether the view has its picture.
inline bool showsPicture(const varnoli::ui::ImageView* view) {
    return view != nullptr && !view->image().isNull();
}

// Whether the first tile of a row of tiles shows its picture.
inline bool firstTileShown(varnoli::ui::CollectionView* tiles) {
    varnoli::ui::CollectionViewCell* tile = tiles != nullptr ? tiles->cellForItem({0, 0}) : nullptr;
    return tile != nullptr && showsPicture(tile->findChild<varnoli::ui::ImageView*>());
}
