#pragma once

#include "models/catalogue/UserPlaylistResponse.h"
#include "ui/CollectionViewDataSource.h"

#include <QList>

namespace varnoli {

// The sheet's playlist rows; the sheet itself sizes and selects them.
class CreatePlayListAdapter : public ui::CollectionViewDataSource {
public:
    QList<UserPlaylistModel> dataSource;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
