#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

namespace ui {
class Label;
}

// A small bordered label: one chip of the top-search strip.
class ChipSquareCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ChipSquareCell");

    ChipSquareCell();

    void awakeFromNib() override;

    ui::Label* titleLabel;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
