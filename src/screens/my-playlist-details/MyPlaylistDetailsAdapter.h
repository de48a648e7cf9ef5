#pragma once

#include "base/WeakRef.h"
#include "common/detail-page/DetailRows.h"
#include "models/SongDataModel.h"
#include "models/catalogue/UserPlaylistResponse.h"

#include <QList>

#include <memory>

namespace varnoli {

namespace ui {
class GradientLayer;
}

// What the playlist page's list tells its page, besides its header and rows.
class MyPlaylistDetailsAdapterProtocol : public virtual DetailPageOwner {
public:
    virtual void didSelectSong(int at) = 0;
};

// The user playlist page's list: the header over the tapped tile's
// gradient, then one row per song, the footer under the songs.
class MyPlaylistDetailsAdapter : public DetailList {
public:
    enum Section { header = 0, songs = 1 };

    MyPlaylistDetailsAdapter(MyPlaylistDetailsAdapterProtocol* owner, const UserPlaylistModel& top,
                             std::shared_ptr<ui::GradientLayer> gradient);

    WeakRef<MyPlaylistDetailsAdapterProtocol> delegate;
    QList<SongDataModel> dataSource;
    UserPlaylistModel topData;
    std::shared_ptr<ui::GradientLayer> gradientLayer;

    // Shows `top` and its songs.
    void update(const UserPlaylistModel& top);

    int numberOfSections(ui::CollectionView& collection) override;
    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView& collection, int section) override;
    std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView& collection, int section) override;
    bool shouldSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
