#pragma once

#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"

#include <QtGlobal>

#include <functional>

namespace varnoli {

namespace ui {
class Button;
class Label;
class StackView;
}  // namespace ui

// A titled row, as the home feed, search and podcast pages show it: the
// section's title and see-all button above a sideways list of tiles. The row
// is its list's data source and delegate; each kind of row says how many
// tiles it has, how big they are, how it fills one and what a tap on one
// reports. Rows know nothing of navigation: taps go to the closures the
// owner sets each time it shows the row.
class HomeRowCell : public ui::CollectionViewCell,
                    public ui::CollectionViewDataSource,
                    public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static constexpr double kTitleBarHeight = 36;
    static constexpr double kTileSpacing = 16;

    void awakeFromNib() override;

    ui::Label* titleLabel;
    ui::StackView* seeAllStackView;
    ui::Button* seeAllButton;
    ui::CollectionView* collectionView;
    std::function<void()> seeAllPressed = [] {};

    virtual void onSeeAllPressed() { seeAllPressed(); }

    int numberOfItems(ui::CollectionView&, int) override { return tileCount(); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath&) override {
        return tileSize(collection);
    }
    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return kTileSpacing; }
    std::optional<double> minimumInteritemSpacing(ui::CollectionView&, int) override { return kTileSpacing; }
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& path) override { tileTapped(path.item); }

protected:
    // `tileIdentifier` is the tile's class name; `makeTile` builds one.
    HomeRowCell(QString tileIdentifier, ui::CollectionView::CellFactory makeTile);

    virtual int tileCount() const = 0;
    virtual QSizeF tileSize(const ui::CollectionView& collection) const = 0;
    virtual void fill(ui::CollectionViewCell& tile, int index) = 0;
    virtual void tileTapped(int index) = 0;

    // The tile as the class the row registered; any other is a programming error.
    template <class Tile>
    static Tile& tileAs(ui::CollectionViewCell& tile) {
        auto* typed = qobject_cast<Tile*>(&tile);
        if (typed == nullptr) {
            qFatal("Home video cell load failed");
        }
        return *typed;
    }

    void layoutSubviews() override;

private:
    QString tileIdentifier_;
};

}  // namespace varnoli
