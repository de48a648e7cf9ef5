/*
 * A titled, shadowed card holding a sideways strip of album or episode tiles. The constructor sets
 * the tile spacing and side insets, and awakeFromNib titles the card, gives it its shadow and
 * connects the strip. The strip overrides fill each tile from its variant, give every tile one
 * size and pass a selected item to the owner's closure.
 */
#include "common/detail-page/ArtistAlbumCell.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "common/TextKeys.h"

namespace varnoli {

namespace {

constexpr double kTitleHeight = 28;
constexpr double kSideMargin = 16;
constexpr double kTileSpacing = 12;

}  // namespace

ArtistAlbumCell::ArtistAlbumCell() {
    collectionView->setMinimumLineSpacing(kTileSpacing);
    collectionView->setMinimumInteritemSpacing(kTileSpacing);
    // The side insets match the title's 16-point margin, so the first tile lines up under the
    // title.
    collectionView->setSectionInset(ui::EdgeInsets{0, kSideMargin, 0, kSideMargin});
}

ArtistAlbumCell::~ArtistAlbumCell() = default;

void ArtistAlbumCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    titleLabel->setTextColor(AppColor::textPrimary());
    titleLabel->setText(localized(ArtistSectionKey::albums));
    setClipsToBounds(false);
    cardShadow(layer(), 24, QPointF(0, 2));
    layer().setCornerRadius(16);
    connectStrip();
    collectionView->setContentInset(ui::EdgeInsets{16, 0, 16, 0});
}

void ArtistAlbumCell::configureTile(AlbumCell& tile, const AlbumRowItem& item) {
    // std::visit picks the AlbumCell::configure overload that matches the type the variant holds.
    std::visit([&tile](const auto& shown) { tile.configure(shown); }, item);
}

std::optional<QSizeF> ArtistAlbumCell::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    // Every tile gets the same size, whatever its index path.
    return kTileSize;
}

void ArtistAlbumCell::itemSelected(const AlbumRowItem& item) {
    onAlbumItemPressed(item);
}

void ArtistAlbumCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    titleLabel->setFrame(QRectF(kSideMargin, 8, bounds.width() - 2 * kSideMargin, kTitleHeight));
    // The strip fills the cell below the title, from y 36 to the bottom.
    collectionView->setFrame(QRectF(0, 8 + kTitleHeight, bounds.width(), bounds.height() - 8 - kTitleHeight));
}

}  // namespace varnoli
