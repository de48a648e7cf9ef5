#pragma once

#include "models/feature/PodcastHomeResponse.h"
#include "ui/CollectionView.h"
#include "ui/TableView.h"

#include <QList>

#include <functional>

namespace varnoli {

// A podcast home row of items side by side. The row is its inner list's data
// source and delegate and reports a tapped item through `onItemPressed`; its
// owner replaces the items and the callback each time it shows the row, then
// reloads the list, so a reused row never shows or reports another section's
// items. Each kind of row says how it fills a tile and how big tiles are.
class PodcastItemsRowCell : public ui::TableViewCell,
                            public ui::CollectionViewDataSource,
                            public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    QList<PodcastHomePatchItem> dataSource;
    std::function<void(const PodcastHomePatchItem& item)> onItemPressed = [](const PodcastHomePatchItem&) {};

    void awakeFromNib() override;
    // Shows `dataSource` again.
    void reloadItems() { items->reloadData(); }

    int numberOfItems(ui::CollectionView&, int) override { return int(dataSource.size()); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath&) override {
        return tileSize(collection);
    }
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& path) override;

protected:
    // `tileIdentifier` is the tile's class name, `makeTile` builds one and
    // `inset` keeps the tiles off the row's edges.
    PodcastItemsRowCell(QString tileIdentifier, ui::CollectionView::CellFactory makeTile,
                        ui::EdgeInsets inset);

    virtual QSizeF tileSize(const ui::CollectionView& collection) const = 0;
    virtual void fill(ui::CollectionViewCell& tile, const PodcastHomePatchItem& item) = 0;

    void layoutSubviews() override;

    ui::CollectionView* const items;

private:
    QString tileIdentifier_;
    ui::EdgeInsets inset_;
};

}  // namespace varnoli
