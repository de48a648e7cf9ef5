#pragma once

#include "common/TitledStripCell.h"
#include "common/detail-page/AlbumCell.h"
#include "models/AlbumDataModel.h"
#include "models/feature/PodcastAudioResponse.h"

#include <functional>
#include <variant>

namespace varnoli {

// What a tile of an albums row shows.
using AlbumRowItem = std::variant<AlbumDataModel, EpisodeModel>;

// A titled card of album (or episode) tiles that scrolls sideways; the owner
// decides where a tapped tile leads.
class ArtistAlbumCell : public TitledStripCell<AlbumCell, AlbumRowItem> {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ArtistAlbumCell");
    static constexpr QSizeF kTileSize{104, 144};

    ArtistAlbumCell();
    ~ArtistAlbumCell() override;

    std::function<void(const AlbumRowItem& item)> onAlbumItemPressed = [](const AlbumRowItem&) {};

    void awakeFromNib() override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    void layoutSubviews() override;
    void configureTile(AlbumCell& tile, const AlbumRowItem& item) override;
    void itemSelected(const AlbumRowItem& item) override;
};

}  // namespace varnoli
