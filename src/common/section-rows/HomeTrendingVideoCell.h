#pragma once

#include "common/section-rows/HomeRowCell.h"
#include "models/VideoDataModel.h"

namespace varnoli {

// A row of video tiles. Reports a tap with the index only: the owner plays
// the whole row from there.
class HomeTrendingVideoCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomeTrendingVideoCell");

    HomeTrendingVideoCell();

    QList<VideoDataModel> trendingVideos;
    std::function<void(int index)> onItemPressed = [](int) {};
    // Home tiles are a little wider than those of other screens' rows.
    bool isHome = true;

protected:
    int tileCount() const override { return int(trendingVideos.size()); }
    QSizeF tileSize(const ui::CollectionView&) const override { return QSizeF(isHome ? 180 : 175, 130); }
    void fill(ui::CollectionViewCell& tile, int index) override;
    void tileTapped(int index) override { onItemPressed(index); }
};

}  // namespace varnoli
