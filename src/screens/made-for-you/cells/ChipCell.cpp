/*
 * Draws one filter chip: a centred label filling the cell, a one-point border, and a corner radius
 * of half the frame's height, so the chip is a pill at any height. setSelected switches border,
 * text colour, font weight and background together, and awakeFromNib applies the plain look once.
 */
#include "screens/made-for-you/cells/ChipCell.h"

#include "common/AppColor.h"
#include "ui/Label.h"

namespace varnoli {

ui::Font ChipCell::measuringFont() {
    return ui::Font::system(14, ui::Font::Weight::Bold);
}

ChipCell::ChipCell(QWidget* parent) : ui::CollectionViewCell(parent) {
    titleLabel = new ui::Label;
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    contentView()->addSubview(titleLabel);
}

void ChipCell::awakeFromNib() {
    layer().setBorderWidth(1);
    setSelected(false);
}

void ChipCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    const QColor& tint = selected ? AppColor::accent() : AppColor::border();
    setBorderColor(tint);
    titleLabel->setTextColor(selected ? AppColor::accent() : AppColor::textPrimary());
    // The selected weight is measuringFont itself, so selected text fits the width measured for
    // it.
    titleLabel->setFont(selected ? measuringFont() : ui::Font::system(14, ui::Font::Weight::Medium));
    setBackgroundColor(selected ? AppColor::accentLight() : AppColor::white());
}

void ChipCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    titleLabel->setFrame(bounds());
    setCornarRadius(frame().height() / 2);
}

}  // namespace varnoli
