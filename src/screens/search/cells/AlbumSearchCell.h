#pragma once

#include "screens/search/cells/SquareSearchRowCell.h"

#include <any>

namespace varnoli {

// A result row of albums or podcast episodes. A tap reports the item itself;
// the owner checks its kind.
class AlbumSearchCell : public SquareSearchRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("AlbumSearchCell");

    QList<std::any> dataSourceList;
    std::function<void(const std::any& item)> onItemPressed = [](const std::any&) {};

protected:
    int tileCount() const override { return int(dataSourceList.size()); }
    void fill(ui::CollectionViewCell& tile, int index) override {
        showUnmarked(tile, dataSourceList.at(index));
    }
    void tileTapped(int index) override { onItemPressed(dataSourceList.at(index)); }
};

}  // namespace varnoli
