#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

// A plain home cell with nothing of its own: no section shows it yet.
class HomeRectCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomeRectCell");

    using ui::CollectionViewCell::CollectionViewCell;
};

}  // namespace varnoli
