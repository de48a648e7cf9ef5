/*
 * Draws one chip: a centred label above an accent underline. setSelected switches the label
 * between bold and regular and shows the underline only while the chip is chosen.
 */
#include "screens/favourite-content/cells/FavHeaderCell.h"

#include "common/AppColor.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr double kFontSize = 14;
}  // namespace

FavHeaderCell::FavHeaderCell() : labelTitle(new ui::Label), divider(new ui::View) {
    labelTitle->setTextAlignment(ui::TextAlignment::Center);
    labelTitle->setTextColor(AppColor::textPrimary());
    divider->setBackgroundColor(AppColor::accent());
    contentView()->addSubview(labelTitle);
    contentView()->addSubview(divider);
}

void FavHeaderCell::awakeFromNib() {
    // Half the 3-point height rounds the underline into a pill.
    divider->setCornarRadius(kDividerHeight / 2);
    // Starts unselected, so a new chip shows regular text and no underline.
    setSelected(false);
}

void FavHeaderCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    labelTitle->setFont(
        ui::Font::system(kFontSize, selected ? ui::Font::Weight::Bold : ui::Font::Weight::Regular));
    divider->setHidden(!selected);
}

void FavHeaderCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    // The label fills the cell except the bottom 3 points, which are kept for the underline.
    labelTitle->setFrame(area.adjusted(0, 0, 0, -kDividerHeight));
    divider->setFrame(QRectF(0, area.height() - kDividerHeight, area.width(), kDividerHeight));
}

}  // namespace varnoli
