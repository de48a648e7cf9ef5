#pragma once

#include "models/feature/PodcastAudioResponse.h"
#include "ui/CollectionViewCell.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"

#include <QList>

#include <functional>

namespace varnoli {

namespace ui {
class CollectionView;
class Label;
}  // namespace ui

// The podcast page's more-episodes row: a title over a sideways strip of
// episode tiles; a tap hands the owner that episode.
class PodcastAudioEpisodeCell : public ui::CollectionViewCell,
                                public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PodcastAudioEpisodeCell");
    static constexpr QSizeF kTileSize{104, 136};

    PodcastAudioEpisodeCell();
    ~PodcastAudioEpisodeCell() override;

    ui::Label* titleLabel;
    ui::CollectionView* collectionView;
    QList<EpisodeModel> dataSource;
    std::function<void(const EpisodeModel& episode)> onEpisodeItemSelect = [](const EpisodeModel&) {};

    void awakeFromNib() override;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<double> minimumLineSpacing(ui::CollectionView& collection, int section) override;
    std::optional<double> minimumInteritemSpacing(ui::CollectionView& collection, int section) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
