#pragma once

#include "base/WeakRef.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"
#include "models/catalogue/SearchResponse.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"

#include <QList>

#include <memory>

namespace varnoli {

class MainCoordinator;
struct TopSearchType;

// What the search adapter needs of its screen: the router for taps on hits
// and trending tiles, and the chips' taps.
class SearchAdapterProtocol : public virtual WeakTarget {
public:
    virtual std::shared_ptr<MainCoordinator> coordinator() const = 0;
    virtual void onTopSearchPressed(const TopSearchType& type) = 0;
};

// The search page's list: one item per row. Before a search it shows the
// chips and the two trending rows; after one, a row per section with hits,
// whose content type picks the row's cell, title and size. Taps on tiles go
// straight to the coordinator.
class SearchAdapter : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static inline const QString kPlainCellIdentifier = QStringLiteral("cell");

    explicit SearchAdapter(SearchAdapterProtocol* screen) : delegate(screen) {}

    // Registers every row cell the adapter hands out on `collection`.
    static void registerCells(ui::CollectionView& collection);

    // Keeps the sections that hold hits and switches to results; the owner reloads.
    void setSearchData(const SearchData& data);

    bool isSearch = false;
    WeakRef<SearchAdapterProtocol> delegate;
    QList<SongDataModel> weeklyTrending;
    QList<VideoDataModel> trendingVideo;
    QList<SearchModel> searchDataSource;

    int numberOfItems(ui::CollectionView&, int) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView&, const ui::IndexPath& path) override;

private:
    ui::CollectionViewCell* trendingRow(ui::CollectionView& collection, const ui::IndexPath& path);
    ui::CollectionViewCell* resultRow(ui::CollectionView& collection, const ui::IndexPath& path);
    std::shared_ptr<MainCoordinator> router() const;
};

}  // namespace varnoli
