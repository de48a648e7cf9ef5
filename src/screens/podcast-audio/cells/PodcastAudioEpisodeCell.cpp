#include "screens/podcast-audio/cells/PodcastAudioEpisodeCell.h"

#include "common/AppColor.h"
#include "common/DequeueCell.h"
#include "screens/podcast-audio/cells/EpisodeCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kTitleHeight = 24;
constexpr double kSpacing = 12;
constexpr double kStripInset = 16;
// The strip starts under the title's baseline: its own top inset keeps the
// tiles clear of the text.
constexpr double kStripTop = kTitleHeight - kStripInset;

}  // namespace

PodcastAudioEpisodeCell::PodcastAudioEpisodeCell()
    : titleLabel(new ui::Label), collectionView(new ui::CollectionView) {
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
    collectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    contentView()->addSubview(collectionView);
    contentView()->addSubview(titleLabel);
}

PodcastAudioEpisodeCell::~PodcastAudioEpisodeCell() = default;

void PodcastAudioEpisodeCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    titleLabel->setTextColor(AppColor::textPrimary());
    collectionView->registerCell<EpisodeCell>(EpisodeCell::kReuseIdentifier);
    collectionView->setContentInset(ui::EdgeInsets{kStripInset, 0, kStripInset, 0});
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
}

int PodcastAudioEpisodeCell::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* PodcastAudioEpisodeCell::cellForItem(ui::CollectionView& collection,
                                                             const ui::IndexPath& path) {
    auto& tile = dequeueCell<EpisodeCell>(collection, EpisodeCell::kReuseIdentifier, path,
                                          "Varnoli_ZR/PodcastAudioEpisodeCell: no EpisodeCell registered");
    tile.configure(dataSource.at(path.item));
    return &tile;
}

std::optional<QSizeF> PodcastAudioEpisodeCell::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    return kTileSize;
}

std::optional<double> PodcastAudioEpisodeCell::minimumLineSpacing(ui::CollectionView&, int) {
    return kSpacing;
}

std::optional<double> PodcastAudioEpisodeCell::minimumInteritemSpacing(ui::CollectionView&, int) {
    return kSpacing;
}

void PodcastAudioEpisodeCell::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    if (path.item < dataSource.size()) {
        onEpisodeItemSelect(dataSource.at(path.item));
    }
}

void PodcastAudioEpisodeCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    titleLabel->setFrame(QRectF(0, 0, bounds.width(), kTitleHeight));
    collectionView->setFrame(QRectF(0, kStripTop, bounds.width(), bounds.height() - kStripTop));
}

}  // namespace varnoli
