#pragma once

#include "common/section-rows/HomeRowCell.h"
#include "models/feature/HomeResponse.h"

namespace varnoli {

// A row of square tiles (releases, tracks, podcasts, shows). Reports a tap
// with the item and its index.
class HomeSquareCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomeSquareCell");

    HomeSquareCell();

    QList<PatchModel> dataSourceList;
    std::function<void(const PatchModel& item, int index)> onItemPressed = [](const PatchModel&, int) {};
    // Home tiles are a little larger than those of other screens' rows.
    bool isHome = true;

protected:
    int tileCount() const override { return int(dataSourceList.size()); }
    QSizeF tileSize(const ui::CollectionView&) const override;
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(dataSourceList.at(index), index); }
};

}  // namespace varnoli
