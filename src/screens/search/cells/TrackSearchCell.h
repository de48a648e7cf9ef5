#pragma once

#include "models/SongDataModel.h"
#include "screens/search/cells/SquareSearchRowCell.h"

namespace varnoli {

// A result row of songs. A tap reports its index with the whole row, which
// plays from there.
class TrackSearchCell : public SquareSearchRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("TrackSearchCell");

    QList<SongDataModel> dataSourceList;
    std::function<void(int index, const QList<SongDataModel>& songs)> onItemPressed =
        [](int, const QList<SongDataModel>&) {};

protected:
    int tileCount() const override { return int(dataSourceList.size()); }
    void fill(ui::CollectionViewCell& tile, int index) override {
        showUnmarked(tile, dataSourceList.at(index));
    }
    void tileTapped(int index) override { onItemPressed(index, dataSourceList); }
};

}  // namespace varnoli
