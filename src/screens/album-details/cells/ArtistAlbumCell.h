#pragma once

#include "models/AlbumDataModel.h"
#include "models/feature/PodcastAudioResponse.h"
#include "ui/CollectionViewCell.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"

#include <QList>

#include <functional>
#include <variant>

namespace varnoli {

namespace ui {
class CollectionView;
class Label;
}  // namespace ui

// What a tile of an albums row shows.
using AlbumRowItem = std::variant<AlbumDataModel, EpisodeModel>;

// A titled row of album (or episode) tiles that scrolls sideways. It only
// shows what its owner hands it and reports the tapped item; the owner
// decides where that leads.
class ArtistAlbumCell : public ui::CollectionViewCell,
                        public ui::CollectionViewDataSource,
                        public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ArtistAlbumCell");
    static constexpr QSizeF kTileSize{104, 144};

    ArtistAlbumCell();
    ~ArtistAlbumCell() override;

    ui::Label* titleLabel;
    ui::CollectionView* collectionView;
    // Set by the owner, who then reloads `collectionView`.
    QList<AlbumRowItem> dataSource;
    std::function<void(const AlbumRowItem& item)> onAlbumItemPressed = [](const AlbumRowItem&) {};

    void awakeFromNib() override;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
