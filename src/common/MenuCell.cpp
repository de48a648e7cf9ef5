/*
 * Lays out a menu row: a 24-point icon is centred vertically at the left margin, and the title
 * fills the rest of the row. configure sets both from a MoreMenuModel.
 */
#include "common/MenuCell.h"

#include "common/AppColor.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kMargin = 24;
constexpr double kIconSide = 24;
constexpr double kIconToTitle = 16;

}  // namespace

MenuCell::MenuCell(QWidget* parent) : ui::TableViewCell(parent) {
    iconIV = new ui::ImageView;
    iconIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    contentView()->addSubview(iconIV);

    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(15));
    titleLabel->setTextColor(AppColor::textPrimary());
    contentView()->addSubview(titleLabel);
}

void MenuCell::configure(const MoreMenuModel& row) {
    titleLabel->setText(row.title);
    iconIV->setImage(row.icon.image());
}

void MenuCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    iconIV->setFrame(QRectF(kMargin, (area.height() - kIconSide) / 2, kIconSide, kIconSide));
    // The title starts at 24 + 24 + 16 = 64 points.
    const double titleX = kMargin + kIconSide + kIconToTitle;
    // The width leaves a right margin and never goes below zero: a 300-point row gives 300 - 64 -
    // 24 = 212.
    titleLabel->setFrame(QRectF(titleX, 0, std::max(0.0, area.width() - titleX - kMargin), area.height()));
}

}  // namespace varnoli
