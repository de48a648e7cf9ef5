#pragma once

#include "common/TitledStripCell.h"
#include "models/feature/PodcastAudioResponse.h"
#include "screens/podcast-audio/cells/EpisodeCell.h"

#include <functional>

namespace varnoli {

// The podcast page's more-episodes row: a title over a sideways strip of
// episode tiles; a tap hands the owner that episode.
class PodcastAudioEpisodeCell : public TitledStripCell<EpisodeCell, EpisodeModel> {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PodcastAudioEpisodeCell");
    static constexpr QSizeF kTileSize{104, 136};

    PodcastAudioEpisodeCell();
    ~PodcastAudioEpisodeCell() override;

    std::function<void(const EpisodeModel& episode)> onEpisodeItemSelect = [](const EpisodeModel&) {};

    void awakeFromNib() override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    void layoutSubviews() override;
    void configureTile(EpisodeCell& tile, const EpisodeModel& episode) override;
    void itemSelected(const EpisodeModel& episode) override;
};

}  // namespace varnoli
