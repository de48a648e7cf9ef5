/*
 * Adapts the titled strip to artists: each tile is a round artist tile, a tap is passed to
 * didSelectArtist, and layoutSubviews puts the title above the strip.
 */
#include "screens/artist-details/cells/YouMayLikeCell.h"

#include "common/AppColor.h"
#include "common/TextKeys.h"

namespace varnoli {

namespace {
constexpr double kTitleHeight = 24;
constexpr double kSideMargin = 16;
}  // namespace

YouMayLikeCell::YouMayLikeCell() {
    collectionView->setMinimumLineSpacing(12);
}

YouMayLikeCell::~YouMayLikeCell() = default;

void YouMayLikeCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    titleLabel->setTextColor(AppColor::textPrimary());
    connectStrip();
    // The 16 top inset leaves a gap between the title and the tiles. sizeForItem subtracts this
    // gap from the tile height.
    collectionView->setContentInset(ui::EdgeInsets{16, 0, 0, 0});
    titleLabel->setText(localized(ArtistSectionKey::youMightLike));
}

void YouMayLikeCell::configureTile(CircularCellCV& tile, const ArtistDataModel& artist) {
    tile.configure(artist);
    tile.setBackgroundColor(Qt::transparent);
}

std::optional<QSizeF> YouMayLikeCell::sizeForItem(ui::CollectionView& collection, const ui::IndexPath&) {
    const double height = collection.bounds().height();
    // Example: in a 150-high cell the strip is 150 - 24 = 126 high, so each tile is 86 wide and
    // 110 high, and 110 plus the 16 inset fills the strip.
    return QSizeF(height - 40, height - 16);
}

void YouMayLikeCell::itemSelected(const ArtistDataModel& artist) {
    // The selection goes through didSelectArtist, whose default does nothing until the owner sets
    // it.
    didSelectArtist(artist);
}

void YouMayLikeCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    titleLabel->setFrame(QRectF(kSideMargin, 0, bounds.width() - 2 * kSideMargin, kTitleHeight));
    collectionView->setFrame(QRectF(0, kTitleHeight, bounds.width(), bounds.height() - kTitleHeight));
}

}  // namespace varnoli
