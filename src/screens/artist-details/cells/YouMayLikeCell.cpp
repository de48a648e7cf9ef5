#include "screens/artist-details/cells/YouMayLikeCell.h"

#include "common/AppColor.h"
#include "common/CircularCellCV.h"
#include "common/TextKeys.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr double kTitleHeight = 24;
constexpr double kSideMargin = 16;
}  // namespace

YouMayLikeCell::YouMayLikeCell() : titleLabel(new ui::Label), collectionView(new ui::CollectionView) {
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
    collectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    collectionView->setMinimumLineSpacing(12);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(collectionView);
}

YouMayLikeCell::~YouMayLikeCell() = default;

void YouMayLikeCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    titleLabel->setTextColor(AppColor::textPrimary());
    collectionView->registerCell<CircularCellCV>(CircularCellCV::kReuseIdentifier);
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    collectionView->setContentInset(ui::EdgeInsets{16, 0, 0, 0});
    titleLabel->setText(localized(ArtistSectionKey::youMightLike));
}

int YouMayLikeCell::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* YouMayLikeCell::cellForItem(ui::CollectionView& collection,
                                                    const ui::IndexPath& path) {
    auto* tile = collection.dequeueReusableCell<CircularCellCV>(CircularCellCV::kReuseIdentifier, path);
    if (tile == nullptr) {
        qFatal("Varnoli_ZR/YouMayLikeCell: no CircularCellCV under \"CircularCellCV\"");
    }
    tile->configure(dataSource.at(path.item));
    tile->setBackgroundColor(Qt::transparent);
    return tile;
}

std::optional<QSizeF> YouMayLikeCell::sizeForItem(ui::CollectionView& collection, const ui::IndexPath&) {
    const double height = collection.bounds().height();
    return QSizeF(height - 40, height - 16);
}

void YouMayLikeCell::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    if (path.item < dataSource.size()) {
        didSelectArtist(dataSource.at(path.item));
    }
}

void YouMayLikeCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    titleLabel->setFrame(QRectF(kSideMargin, 0, bounds.width() - 2 * kSideMargin, kTitleHeight));
    collectionView->setFrame(QRectF(0, kTitleHeight, bounds.width(), bounds.height() - kTitleHeight));
}

}  // namespace varnoli
