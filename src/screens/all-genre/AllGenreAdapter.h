/*
 * Declares the genre grid's data source and delegate. It holds one title per section and the card
 * titles of each section, plus the callback for a tapped card. The screen registers the views with
 * `registerViews`, then points its collection view at an instance.
 */
#pragma once

#include "ui/CollectionView.h"

#include <QList>
#include <QString>

#include <functional>

namespace varnoli {

// The genre sections, each under its header, two cards to a row.
class AllGenreAdapter final : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    AllGenreAdapter();

    // Static, so it registers the card and header types without an instance; the screen calls it
    // before setting the data source.
    static void registerViews(ui::CollectionView& collection);

    // Its length is the number of sections. `dataSource` needs an entry for each header, or
    // `cellForItem` fails on the missing section.
    QList<QString> headerList;
    // The genres of each section, by section.
    QList<QList<QString>> dataSource;
    // A no-op until the owner sets it; it gets the tapped path and the card's title.
    std::function<void(const ui::IndexPath&, const QString&)> didSelectItemAt = [](const ui::IndexPath&,
                                                                                   const QString&) {};

    int numberOfSections(ui::CollectionView& collection) override;
    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    ui::CollectionReusableView* viewForSupplementaryElement(ui::CollectionView& collection,
                                                            ui::SupplementaryKind kind,
                                                            const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<double> minimumLineSpacing(ui::CollectionView& collection, int section) override;
    std::optional<double> minimumInteritemSpacing(ui::CollectionView& collection, int section) override;
    std::optional<QSizeF> referenceSizeForHeader(ui::CollectionView& collection, int section) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
