/*
 * Sets up the more-episodes row on the shared titled-strip cell: the spacing between tiles,
 * colours and insets on wake, a fixed tile size, and forwarding a tapped tile's episode to whoever
 * set onEpisodeItemSelect. Layout puts the title on top and the strip below it.
 */
#include "screens/podcast-audio/cells/PodcastAudioEpisodeCell.h"

#include "common/AppColor.h"

namespace varnoli {

namespace {

constexpr double kTitleHeight = 24;
constexpr double kSpacing = 12;
constexpr double kStripInset = 16;
// The strip starts under the title's baseline: its own top inset keeps the
// tiles clear of the text.
constexpr double kStripTop = kTitleHeight - kStripInset;

}  // namespace

PodcastAudioEpisodeCell::PodcastAudioEpisodeCell() {
    // The same 12-point gap between tiles, along the strip and across it.
    collectionView->setMinimumLineSpacing(kSpacing);
    collectionView->setMinimumInteritemSpacing(kSpacing);
}

PodcastAudioEpisodeCell::~PodcastAudioEpisodeCell() = default;

void PodcastAudioEpisodeCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    titleLabel->setTextColor(AppColor::textPrimary());
    collectionView->setContentInset(ui::EdgeInsets{kStripInset, 0, kStripInset, 0});
    connectStrip();
}

void PodcastAudioEpisodeCell::configureTile(EpisodeCell& tile, const EpisodeModel& episode) {
    tile.configure(episode);
}

std::optional<QSizeF> PodcastAudioEpisodeCell::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    // Every tile is 104 by 136, whatever the item.
    return kTileSize;
}

void PodcastAudioEpisodeCell::itemSelected(const EpisodeModel& episode) {
    // The default callback does nothing, so a row that was never wired ignores taps.
    onEpisodeItemSelect(episode);
}

void PodcastAudioEpisodeCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    titleLabel->setFrame(QRectF(0, 0, bounds.width(), kTitleHeight));
    // The strip starts 24 - 16 = 8 points down, and its 16-point top inset puts the tiles at 24;
    // in the 178-point row the strip is 170 tall, which holds 16 + 136 + 16 with 2 to spare.
    collectionView->setFrame(QRectF(0, kStripTop, bounds.width(), bounds.height() - kStripTop));
}

}  // namespace varnoli
