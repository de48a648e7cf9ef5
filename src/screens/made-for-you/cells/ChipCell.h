#pragma once

#include "ui/CollectionViewCell.h"
#include "ui/Font.h"

#include <QPointer>

namespace varnoli {

namespace ui {
class Label;
}  // namespace ui

// A pill-shaped filter chip: outlined when plain, tinted and bold when selected.
class ChipCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ChipCell");
    // Chips are measured in the selected look, so selecting one never changes its width.
    static ui::Font measuringFont();

    explicit ChipCell(QWidget* parent = nullptr);

    void awakeFromNib() override;
    void setSelected(bool selected) override;

    QPointer<ui::Label> titleLabel;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
