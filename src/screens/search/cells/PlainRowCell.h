#pragma once

#include "common/section-rows/HomeRowCell.h"

namespace varnoli {

// A trending row of the search page: its title over the tiles, with neither
// the card look, the see-all button nor spacing of its own.
class PlainRowCell : public HomeRowCell {
    Q_OBJECT

public:
    void awakeFromNib() override;

    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return std::nullopt; }
    std::optional<double> minimumInteritemSpacing(ui::CollectionView&, int) override { return std::nullopt; }

protected:
    using HomeRowCell::HomeRowCell;
};

// A trending row of one kind of item. A tap reports its index with the whole
// row, which plays from there.
template <class Item>
class TrendingRowCell : public PlainRowCell {
public:
    QList<Item> dataSource;
    std::function<void(int index, const QList<Item>& items)> onItemPressed = [](int, const QList<Item>&) {};

protected:
    using PlainRowCell::PlainRowCell;

    int tileCount() const override { return int(dataSource.size()); }
    void tileTapped(int index) override { onItemPressed(index, dataSource); }
};

}  // namespace varnoli
