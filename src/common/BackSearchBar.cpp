/*
 * Builds the bar's three subviews once in the constructor and places them in layoutSubviews:
 * square buttons pinned to each edge and centred in the fixed bar height, with the title filling
 * the space between them.
 */
#include "common/BackSearchBar.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr double kButtonSide = 44;
constexpr double kMargin = 8;
}  // namespace

BackSearchBar::BackSearchBar()
    : backButton(new ui::Button), titleLabel(new ui::Label), searchButton(new ui::Button) {
    backButton->setTitle(QStringLiteral("\u2039"));
    backButton->setTitleFont(ui::Font::system(32));
    backButton->setTitleColor(AppColor::textPrimary());
    titleLabel->setFont(ui::Font::system(20, ui::Font::Weight::Bold));
    titleLabel->setTextColor(AppColor::textPrimary());
    searchButton->setImage(AppImage(AppImage::search).image());
    searchButton->setTintColor(AppColor::textPrimary());
    addSubview(backButton);
    addSubview(titleLabel);
    addSubview(searchButton);
}

void BackSearchBar::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    // With kHeight 56 and 44-point buttons, each button sits 6 points from the top.
    const double buttonTop = (kHeight - kButtonSide) / 2;
    backButton->setFrame(QRectF(kMargin, buttonTop, kButtonSide, kButtonSide));
    searchButton->setFrame(QRectF(width - kMargin - kButtonSide, buttonTop, kButtonSide, kButtonSide));
    const double titleLeft = backButton->frame().right() + kMargin;
    // The title starts 8 points right of the back button and ends 8 points left of search. In a
    // 375-wide bar it runs from 60 to 315, so it is 255 wide.
    titleLabel->setFrame(QRectF(titleLeft, 0, searchButton->frame().left() - kMargin - titleLeft, kHeight));
}

}  // namespace varnoli
