/*
 * Builds one top-search chip: a centred label filling the content view, with the border, rounded
 * corners and colours applied in awakeFromNib.
 */
#include "screens/search/cells/ChipSquareCell.h"

#include "common/AppColor.h"
#include "ui/Label.h"

namespace varnoli {

ChipSquareCell::ChipSquareCell() : titleLabel(new ui::Label) {
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Medium));
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    contentView()->addSubview(titleLabel);
}

void ChipSquareCell::awakeFromNib() {
    layer().setCornerRadius(8);
    layer().setBorderWidth(1);
    layer().setBorderColor(QColor::fromRgbF(0.954, 0.954, 0.954));
    titleLabel->setTextColor(AppColor::textPrimary());
    setBackgroundColor(AppColor::white());
}

void ChipSquareCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    // The label takes the whole content bounds, so the chip's own width sets the space around the
    // name.
    titleLabel->setFrame(contentView()->bounds());
}

}  // namespace varnoli
