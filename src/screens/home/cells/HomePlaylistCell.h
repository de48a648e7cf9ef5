/*
 * The tile count follows dataSource, and every tile is a fixed 119 by 88. A tap at an index passes
 * that entry to didSelectItem, which does nothing until the owner sets it.
 */
#pragma once

#include "common/section-rows/HomeRowCell.h"
#include "models/feature/HomeResponse.h"

namespace varnoli {

// A row of curated playlist tiles. Reports a tap with the item.
class HomePlaylistCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomePlaylistCell");

    HomePlaylistCell();

    QList<PatchModel> dataSource;
    std::function<void(const PatchModel& item)> didSelectItem = [](const PatchModel&) {};

protected:
    int tileCount() const override { return int(dataSource.size()); }
    QSizeF tileSize(const ui::CollectionView&) const override { return QSizeF(119, 88); }
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { didSelectItem(dataSource.at(index)); }
};

}  // namespace varnoli
