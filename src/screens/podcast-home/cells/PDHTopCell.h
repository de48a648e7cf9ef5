#pragma once

#include "screens/podcast-home/cells/PodcastItemsRowCell.h"

namespace varnoli {

// The podcast home's carousel row: square pictures as tall as the row.
class PDHTopCell : public PodcastItemsRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PDHTopCell");

    PDHTopCell();

    ui::CollectionView* const collectionVieew;

protected:
    QSizeF tileSize(const ui::CollectionView& collection) const override;
    void fill(ui::CollectionViewCell& tile, const PodcastHomePatchItem& item) override;
};

}  // namespace varnoli
