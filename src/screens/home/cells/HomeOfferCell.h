#pragma once

#include "common/section-rows/HomeRowCell.h"

#include <any>

namespace varnoli {

// A row of offer cards, one per entry of `offerList`; it reports nothing,
// its see-all button included.
class HomeOfferCell : public HomeRowCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomeOfferCell");

    HomeOfferCell();

    QList<std::any> offerList;

    void onSeeAllPressed() override {}

protected:
    int tileCount() const override { return int(offerList.size()); }
    QSizeF tileSize(const ui::CollectionView&) const override { return QSizeF(270, 190); }
    void fill(ui::CollectionViewCell& tile, int) override;
    void tileTapped(int) override {}
};

}  // namespace varnoli
