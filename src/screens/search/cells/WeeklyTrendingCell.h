/*
 * Declares the trending songs row, whose square tiles have one fixed size.
 */
#pragma once

#include "models/SongDataModel.h"
#include "screens/search/cells/PlainRowCell.h"

namespace varnoli {

// The trending songs row.
class WeeklyTrendingCell : public TrendingRowCell<SongDataModel> {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("WeeklyTrendingCell");
    // This matches SquareSearchRowCell::kTileSize, but this row has no isHome switch to shrink it.
    static constexpr QSizeF kTileSize{104, 136};

    WeeklyTrendingCell();

protected:
    QSizeF tileSize(const ui::CollectionView&) const override { return kTileSize; }
    void fill(ui::CollectionViewCell& tile, int index) override;
};

}  // namespace varnoli
