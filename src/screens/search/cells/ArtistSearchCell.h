#pragma once

#include "common/section-rows/HomeCircularCell.h"
#include "models/ArtistDataModel.h"

namespace varnoli {

// A result row of round artist tiles, sized by the row's list height. A tap
// reports the artist.
class ArtistSearchCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ArtistSearchCell");

    ArtistSearchCell();

    QList<ArtistDataModel> dataSourceList;
    std::function<void(const ArtistDataModel& artist)> onItemPressed = [](const ArtistDataModel&) {};

protected:
    int tileCount() const override { return int(dataSourceList.size()); }
    QSizeF tileSize(const ui::CollectionView& collection) const override {
        return HomeCircularCell::roundTileSize(collection);
    }
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(dataSourceList.at(index)); }
};

}  // namespace varnoli
