/*
 * A horizontally scrolling row of fixed-size tiles under a title. The row acts as its own
 * collection data source and delegate. The constructor builds the subviews and `awakeFromNib`
 * styles them and wires the inner collection view. Tiles come from `dataSource` and taps go out
 * through `onAlbumItemPressed`.
 */
#include "screens/album-details/cells/ArtistAlbumCell.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "common/TextKeys.h"
#include "screens/album-details/cells/AlbumCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr double kTitleHeight = 28;
constexpr double kSideMargin = 16;
constexpr double kTileSpacing = 12;
}  // namespace

// The subviews are only created and sized here; colours, text and the wiring of the inner
// collection view wait for `awakeFromNib`.
ArtistAlbumCell::ArtistAlbumCell() : titleLabel(new ui::Label), collectionView(new ui::CollectionView) {
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
    collectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    collectionView->setMinimumLineSpacing(kTileSpacing);
    collectionView->setMinimumInteritemSpacing(kTileSpacing);
    collectionView->setSectionInset(ui::EdgeInsets{0, kSideMargin, 0, kSideMargin});
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(collectionView);
}

ArtistAlbumCell::~ArtistAlbumCell() = default;

void ArtistAlbumCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    titleLabel->setTextColor(AppColor::textPrimary());
    titleLabel->setText(localized(ArtistSectionKey::albums));
    // Clipping stays off so the card shadow drawn on the layer can show outside the bounds.
    setClipsToBounds(false);
    cardShadow(layer(), 24, QPointF(0, 2));
    layer().setCornerRadius(16);
    // The tile must be registered under this identifier, or `cellForItem` stops the program.
    collectionView->registerCell<AlbumCell>(AlbumCell::kReuseIdentifier);
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    collectionView->setContentInset(ui::EdgeInsets{16, 0, 16, 0});
}

int ArtistAlbumCell::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* ArtistAlbumCell::cellForItem(ui::CollectionView& collection,
                                                     const ui::IndexPath& path) {
    auto* tile = collection.dequeueReusableCell<AlbumCell>(AlbumCell::kReuseIdentifier, path);
    if (tile == nullptr) {
        qFatal("Varnoli_ZR/ArtistAlbumCell: no AlbumCell under \"AlbumCell\"");
    }
    // `std::visit` calls the `configure` overload that fits the item, album or episode.
    std::visit([tile](const auto& item) { tile->configure(item); }, dataSource.at(path.item));
    return tile;
}

std::optional<QSizeF> ArtistAlbumCell::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    return kTileSize;
}

void ArtistAlbumCell::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    // A tap only counts if its index is still inside `dataSource`, which the owner may have
    // replaced since the last reload.
    if (path.item < dataSource.size()) {
        onAlbumItemPressed(dataSource.at(path.item));
    }
}

void ArtistAlbumCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    titleLabel->setFrame(QRectF(kSideMargin, 8, bounds.width() - 2 * kSideMargin, kTitleHeight));
    // The list starts below the title: the title sits at y 8 and is 28 high. A 200-high cell gives
    // a list from y 36 that is 164 high.
    collectionView->setFrame(QRectF(0, 8 + kTitleHeight, bounds.width(), bounds.height() - 8 - kTitleHeight));
}

}  // namespace varnoli
