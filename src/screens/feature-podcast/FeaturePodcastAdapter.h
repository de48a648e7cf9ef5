#pragma once

#include "base/WeakRef.h"
#include "models/feature/FeaturePodcastResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "ui/CollectionView.h"

#include <QList>

namespace varnoli {

// What the featured list asks of its screen.
class FeaturePodcastAdapterProtocol : public virtual WeakTarget {
public:
    virtual ~FeaturePodcastAdapterProtocol() = default;
    virtual void gotoPodcastAudio(const EpisodeModel& episode) = 0;
};

// The featured list: one full-width block per section. A tile section ("SS")
// shows its title and episodes; a section of any other code is an empty
// block of the same height.
class FeaturePodcastAdapter : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static constexpr double kBlockHeight = 340;

    explicit FeaturePodcastAdapter(FeaturePodcastAdapterProtocol* screen);

    static void registerCells(ui::CollectionView& collection);

    WeakRef<FeaturePodcastAdapterProtocol> presenter;
    QList<FeaturePodcastModel> dataSource;

    int numberOfItems(ui::CollectionView&, int) override { return int(dataSource.size()); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
