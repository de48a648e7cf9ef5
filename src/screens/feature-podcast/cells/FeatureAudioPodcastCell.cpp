/*
 * Adapts HomeRowCell to a featured section: square sub-cells as tiles, no see-all, 16-point
 * insets, and each tile filled from its episode.
 */
#include "screens/feature-podcast/cells/FeatureAudioPodcastCell.h"

#include "common/section-rows/SquareSubCell.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/StackView.h"

namespace varnoli {

FeatureAudioPodcastCell::FeatureAudioPodcastCell()
    : HomeRowCell(SquareSubCell::kReuseIdentifier, [] { return ui::make<SquareSubCell>(); }) {}

// The block has no see-all: all its episodes are in its rows.
void FeatureAudioPodcastCell::awakeFromNib() {
    HomeRowCell::awakeFromNib();
    seeAllStackView->setHidden(true);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

void FeatureAudioPodcastCell::fill(ui::CollectionViewCell& tile, int index) {
    auto& square = tileAs<SquareSubCell>(tile);
    // The tile's mark is hidden for every episode, whatever a reused tile showed before.
    square.markIV->setHidden(true);
    square.configure(dataSource.at(index));
}

}  // namespace varnoli
