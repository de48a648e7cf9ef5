#pragma once

#include "models/VideoDataModel.h"
#include "screens/search/cells/PlainRowCell.h"

namespace varnoli {

// The trending videos row. A tap reports its index with the whole row.
class TrendingVideoCell : public PlainRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("TrendingVideoCell");
    static constexpr QSizeF kTileSize{300, 230};

    TrendingVideoCell();

    QList<VideoDataModel> dataSource;
    std::function<void(int index, const QList<VideoDataModel>& videos)> onItemPressed =
        [](int, const QList<VideoDataModel>&) {};

protected:
    int tileCount() const override { return int(dataSource.size()); }
    QSizeF tileSize(const ui::CollectionView&) const override { return kTileSize; }
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(index, dataSource); }
};

}  // namespace varnoli
