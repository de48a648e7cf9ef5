#pragma once

#include "common/library-list/LibraryRows.h"
#include "models/ContentType.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace varnoli {

// What the favourites lists tell their screen, besides the rows' taps.
class FavouriteContentAdapterProtocol : public virtual LibraryRowsOwner {
public:
    // A type chip was chosen.
    virtual void onHeaderSelected(ContentType type) = 0;
};

// One type chip: its name and the type it filters by (`unknown`: all).
struct FavHeader {
    QString name;
    ContentType type;
};

// Data source and delegate of both lists of the favourites screen: the row
// of seven type chips and the favourites, videos as video rows and every
// other item as a song row.
class FavouriteContentAdapter : public LibraryListAdapter {
public:
    FavouriteContentAdapter(FavouriteContentAdapterProtocol* screen,
                            ui::CollectionView* headerCollectionView);

    QPointer<ui::CollectionView> headerCollectionView;
    const QList<FavHeader> headerDatasource;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    LibraryRow rowFor(const SongDataModel& item) const override;

private:
    bool isHeader(const ui::CollectionView& collection) const { return &collection == headerCollectionView; }

    WeakRef<FavouriteContentAdapterProtocol> screen_;
};

}  // namespace varnoli
