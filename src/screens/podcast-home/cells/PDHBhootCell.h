/*
 * Declares the square tile row, which has a fixed tile size.
 */
#pragma once

#include "screens/podcast-home/cells/PodcastItemsRowCell.h"

namespace varnoli {

// The podcast home's row of square episode tiles.
class PDHBhootCell : public PodcastItemsRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PDHBhootCell");

    PDHBhootCell();

    // The same collection the base class keeps in items, under this row's own name.
    ui::CollectionView* const collectionView;

protected:
    // Fixed 104 by 136 tiles, the same height as the adapter's 136-point tile rows.
    QSizeF tileSize(const ui::CollectionView&) const override { return QSizeF(104, 136); }
    void fill(ui::CollectionViewCell& tile, const PodcastHomePatchItem& item) override;
};

}  // namespace varnoli
