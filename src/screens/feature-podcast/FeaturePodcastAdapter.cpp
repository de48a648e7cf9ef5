/*
 * Fills the featured list with one block per section. cellForItem uses an episode block for "SS"
 * sections and a bare placeholder cell for any other code. For a block, it copies in the section
 * title and the section's items converted to EpisodeModel, then sets the block's tap handler to
 * forward the episode to the screen. All blocks have the same size.
 */
#include "screens/feature-podcast/FeaturePodcastAdapter.h"

#include "common/DequeueCell.h"
#include "screens/feature-podcast/cells/FeatureAudioPodcastCell.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

namespace {

// Identifier of the empty placeholder cell used for sections that are not tile sections.
const QString kGapIdentifier = QStringLiteral("cell");

}  // namespace

FeaturePodcastAdapter::FeaturePodcastAdapter(FeaturePodcastAdapterProtocol* screen) : presenter(screen) {}

void FeaturePodcastAdapter::registerCells(ui::CollectionView& collection) {
    collection.registerCell<FeatureAudioPodcastCell>(FeatureAudioPodcastCell::kReuseIdentifier);
    collection.registerCell<ui::CollectionViewCell>(kGapIdentifier);
}

ui::CollectionViewCell* FeaturePodcastAdapter::cellForItem(ui::CollectionView& collection,
                                                           const ui::IndexPath& path) {
    const FeaturePodcastModel& section = dataSource.at(path.item);
    if (section.patchType != QStringLiteral("SS")) {
        return collection.dequeueReusableCell(kGapIdentifier, path);
    }
    auto& block = dequeueCell<FeatureAudioPodcastCell>(collection, FeatureAudioPodcastCell::kReuseIdentifier,
                                                       path, "FeatureAudioPodcastCell not load");
    block.titleLabel->setText(section.patchName.value_or(QString()));
    // Cleared before appending, so a reused block drops the episodes of the section it showed
    // before.
    block.dataSource.clear();
    std::ranges::transform(section.data.value_or(QList<FPodcastModel>()),
                           std::back_inserter(block.dataSource), &EpisodeModel::fromFeaturePodcast);
    // The block's inner list reloads only after its data has been replaced.
    block.collectionView->reloadData();
    // Captures the weak presenter, so a tap after the screen is gone does nothing.
    block.onItemPressed = [screen = presenter](const EpisodeModel& episode) {
        if (screen) {
            screen->gotoPodcastAudio(episode);
        }
    };
    return &block;
}

std::optional<QSizeF> FeaturePodcastAdapter::sizeForItem(ui::CollectionView& /*collection*/,
                                                         const ui::IndexPath& /*path*/) {
    // Screen width less the list's 16-point insets on each side, never negative; the height is the
    // same for every block.
    return QSizeF(std::max(0.0, ui::Screen::width() - 32), kBlockHeight);
}

}  // namespace varnoli
