#pragma once

#include "models/SongDataModel.h"
#include "screens/search/cells/PlainRowCell.h"

namespace varnoli {

// The trending songs row. A tap reports its index with the whole row.
class WeeklyTrendingCell : public PlainRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("WeeklyTrendingCell");
    static constexpr QSizeF kTileSize{104, 136};

    WeeklyTrendingCell();

    QList<SongDataModel> dataSource;
    std::function<void(int index, const QList<SongDataModel>& songs)> onItemPressed =
        [](int, const QList<SongDataModel>&) {};

protected:
    int tileCount() const override { return int(dataSource.size()); }
    QSizeF tileSize(const ui::CollectionView&) const override { return kTileSize; }
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(index, dataSource); }
};

}  // namespace varnoli
