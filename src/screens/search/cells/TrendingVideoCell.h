/*
 * Declares the trending videos row, whose tiles have one fixed size.
 */
#pragma once

#include "models/VideoDataModel.h"
#include "screens/search/cells/PlainRowCell.h"

namespace varnoli {

// The trending videos row.
class TrendingVideoCell : public TrendingRowCell<VideoDataModel> {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("TrendingVideoCell");
    // Every video tile is 300 by 230, whatever the collection's size.
    static constexpr QSizeF kTileSize{300, 230};

    TrendingVideoCell();

protected:
    QSizeF tileSize(const ui::CollectionView&) const override { return kTileSize; }
    void fill(ui::CollectionViewCell& tile, int index) override;
};

}  // namespace varnoli
