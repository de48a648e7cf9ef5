#pragma once

#include "models/feature/HomeResponse.h"
#include "screens/home/cells/HomeRowCell.h"

namespace varnoli {

// A row of round artist tiles, sized by the row's height. Reports a tap with
// the item.
class HomeCircularCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomeCircularCell");

    HomeCircularCell();

    QList<PatchModel> dataSourceList;
    std::function<void(const PatchModel& item)> onItemPressed = [](const PatchModel&) {};

protected:
    int tileCount() const override { return int(dataSourceList.size()); }
    QSizeF tileSize(const ui::CollectionView& collection) const override;
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(dataSourceList.at(index)); }
};

}  // namespace varnoli
