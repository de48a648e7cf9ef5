#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

namespace ui {
class Label;
}

// One type chip of the favourites screen: its name, bold and underlined
// while chosen.
class FavHeaderCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("FavHeaderCell");
    static constexpr double kDividerHeight = 3;

    FavHeaderCell();

    ui::Label* labelTitle;
    ui::View* divider;

    void awakeFromNib() override;
    void setSelected(bool selected) override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
