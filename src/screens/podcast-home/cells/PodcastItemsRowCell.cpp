/*
 * Shared body of the podcast home's horizontal rows: a transparent, side-scrolling list with
 * 12-point spacing. The subclass supplies the tiles through the identifier and factory given to
 * the constructor, along with tileSize and fill. The row itself serves as the list's data source
 * and delegate. Tiles are filled from dataSource by index, and a tile tap passes its item to
 * onItemPressed.
 */
#include "screens/podcast-home/cells/PodcastItemsRowCell.h"

#include "common/AppColor.h"

namespace varnoli {

namespace {

constexpr double kTileSpacing = 12;

}  // namespace

PodcastItemsRowCell::PodcastItemsRowCell(QString tileIdentifier, ui::CollectionView::CellFactory makeTile,
                                         ui::EdgeInsets inset)
    : items(new ui::CollectionView), tileIdentifier_(std::move(tileIdentifier)), inset_(inset) {
    setBackgroundColor(AppColor::background());
    items->setScrollDirection(ui::ScrollDirection::Horizontal);
    items->setBackgroundColor(Qt::transparent);
    items->setMinimumLineSpacing(kTileSpacing);
    items->setMinimumInteritemSpacing(kTileSpacing);
    // Registering the factory under the identifier is what lets cellForItem dequeue tiles of that
    // class.
    items->registerCell(tileIdentifier_, std::move(makeTile));
    contentView()->addSubview(items);
}

void PodcastItemsRowCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    setSelectionStyle(SelectionStyle::None);
    // The list has no data source or delegate until awakeFromNib runs.
    items->setDataSource(this);
    items->setDelegate(this);
    items->setContentInset(inset_);
}

ui::CollectionViewCell* PodcastItemsRowCell::cellForItem(ui::CollectionView& collection,
                                                         const ui::IndexPath& path) {
    ui::CollectionViewCell* tile = collection.dequeueReusableCell(tileIdentifier_, path);
    // path.item must lie within dataSource; itemsRow sets the items before it calls reloadItems.
    fill(*tile, dataSource.at(path.item));
    return tile;
}

void PodcastItemsRowCell::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    onItemPressed(dataSource.at(path.item));
}

void PodcastItemsRowCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    items->setFrame(contentView()->bounds());
}

}  // namespace varnoli
