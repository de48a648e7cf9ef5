#pragma once

#include "base/WeakRef.h"
#include "common/detail-page/DetailRows.h"
#include "models/AlbumDataModel.h"
#include "models/SongDataModel.h"

#include <QList>

#include <optional>

namespace varnoli {

// What the album page's list tells its page, besides its header and rows.
class AlbumDetailsAdapterProtocol : public virtual DetailPageOwner {
public:
    virtual void didSelectSong(int at) = 0;
};

// The album page's list: the header, the songs and, when the artist has
// other albums, a row of them; the footer under the last section.
class AlbumDetailsAdapter : public DetailList {
public:
    enum Section { header = 0, songs = 1, albums = 2 };

    AlbumDetailsAdapter(AlbumDetailsAdapterProtocol* owner, AlbumDataModel top)
        : delegate(owner), topData(std::move(top)) {}

    WeakRef<AlbumDetailsAdapterProtocol> delegate;
    QList<SongDataModel> dataSource;
    AlbumDataModel topData;
    QList<AlbumDataModel> bottomData;

    int numberOfSections(ui::CollectionView& collection) override;
    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView& collection, int section) override;
    std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView& collection, int section) override;
    bool shouldSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

private:
    int lastSection() const { return bottomData.isEmpty() ? songs : albums; }
};

}  // namespace varnoli
