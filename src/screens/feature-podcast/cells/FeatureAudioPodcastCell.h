#pragma once

#include "common/section-rows/HomeRowCell.h"
#include "models/feature/PodcastAudioResponse.h"

#include <QList>

namespace varnoli {

// One featured section: its title over its episodes' square tiles, two rows
// of them side by side. Reports a tapped tile with its episode.
class FeatureAudioPodcastCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("FeatureAudioPodcastCell");

    FeatureAudioPodcastCell();

    void awakeFromNib() override;
    // The two rows of tiles fill the block; their titles part them.
    std::optional<double> minimumInteritemSpacing(ui::CollectionView&, int) override { return 0.0; }

    QList<EpisodeModel> dataSource;
    std::function<void(const EpisodeModel& episode)> onItemPressed = [](const EpisodeModel&) {};

protected:
    int tileCount() const override { return int(dataSource.size()); }
    QSizeF tileSize(const ui::CollectionView&) const override { return QSizeF(104, 136); }
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(dataSource.at(index)); }
};

}  // namespace varnoli
