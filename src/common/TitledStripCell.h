#pragma once

#include "common/DequeueCell.h"
#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"
#include "ui/Label.h"

#include <QList>

namespace varnoli {

// A cell with a bold title over a strip of `Tile`s that scrolls sideways, one
// tile for each item of `dataSource`. It only shows what its owner hands it
// and reports the tapped item; each strip sets its own look, tile sizes and
// layout.
template <class Tile, class Item>
class TitledStripCell : public ui::CollectionViewCell,
                        public ui::CollectionViewDataSource,
                        public ui::CollectionViewDelegate {
public:
    ui::Label* titleLabel;
    ui::CollectionView* collectionView;
    // Set by the owner, who then reloads `collectionView`.
    QList<Item> dataSource;

    int numberOfItems(ui::CollectionView&, int) override { return int(dataSource.size()); }

    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override {
        auto& tile = dequeueCell<Tile>(collection, Tile::kReuseIdentifier, path,
                                       "Varnoli_ZR/TitledStripCell: a strip's tile is not registered");
        configureTile(tile, dataSource.at(path.item));
        return &tile;
    }

    void didSelectItem(ui::CollectionView&, const ui::IndexPath& path) override {
        if (path.item >= 0 && path.item < dataSource.size()) {
            itemSelected(dataSource.at(path.item));
        }
    }

protected:
    TitledStripCell() : titleLabel(new ui::Label), collectionView(new ui::CollectionView) {
        titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
        collectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
        contentView()->addSubview(collectionView);
        contentView()->addSubview(titleLabel);
    }

    // Registers the tile and makes this cell the strip's source and delegate.
    void connectStrip() {
        collectionView->template registerCell<Tile>(Tile::kReuseIdentifier);
        collectionView->setDataSource(this);
        collectionView->setDelegate(this);
    }

    virtual void configureTile(Tile& tile, const Item& item) = 0;
    // Hands the tapped item to the owner's handler.
    virtual void itemSelected(const Item& item) = 0;
};

}  // namespace varnoli
