#pragma once

#include "common/section-rows/HomeRowCell.h"
#include "models/feature/HomeResponse.h"

namespace varnoli {

// A row of round artist tiles, sized by the row's height. Reports a tap with
// the item.
class HomeCircularCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomeCircularCell");

    HomeCircularCell();

    // Also the size of the search page's round artist tiles.
    static QSizeF roundTileSize(const ui::CollectionView& collection);

    QList<PatchModel> dataSourceList;
    std::function<void(const PatchModel& item)> onItemPressed = [](const PatchModel&) {};

protected:
    int tileCount() const override { return int(dataSourceList.size()); }
    QSizeF tileSize(const ui::CollectionView& collection) const override { return roundTileSize(collection); }
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(dataSourceList.at(index)); }
};

}  // namespace varnoli
