/*
 * The carousel row: ImageCell pictures with 16-point side insets and no top inset, each loaded at
 * a 300-pixel size.
 */
#include "screens/podcast-home/cells/PDHTopCell.h"

#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "platform/Url.h"
#include "screens/podcast-home/cells/ImageCell.h"

namespace varnoli {

namespace {

constexpr qint64 kPicturePixels = 300;

}  // namespace

PDHTopCell::PDHTopCell()
    : PodcastItemsRowCell(
          ImageCell::kReuseIdentifier, [] { return ui::make<ImageCell>(); },
          ui::EdgeInsets{.top = 0, .left = 16, .bottom = 0, .right = 16}),
      collectionVieew(items) {}

QSizeF PDHTopCell::tileSize(const ui::CollectionView& collection) const {
    // The side comes from the list's current height: a list 96 high gives 96 by 96 tiles.
    const double side = collection.bounds().height();
    return QSizeF(side, side);
}

void PDHTopCell::fill(ui::CollectionViewCell& tile, const PodcastHomePatchItem& item) {
    if (auto* picture = qobject_cast<ImageCell*>(&tile)) {
        loadImage(*picture->imageIV, platform::makeUrl(placeholderImageURL(item.imageURL, kPicturePixels)));
    }
}

}  // namespace varnoli
