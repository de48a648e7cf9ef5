/*
 * Builds the home screen's view tree in its constructor and places it by hand in layoutSubviews: a
 * top bar of navBarHeight with square buttons at either end and the title between them, and the
 * feed filling the rest below.
 */
#include "screens/home/HomeView.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

namespace varnoli {

namespace {

constexpr double kButtonSide = 44;

}  // namespace

HomeView::HomeView()
    : navBar(new ui::StackView),
      backButton(new ui::Button),
      titleLabel(new ui::Label),
      searchButton(new ui::Button),
      collectionView(new ui::CollectionView) {
    // The back button is a text glyph, not an image, so its look follows the title font and
    // colour.
    backButton->setTitle(QStringLiteral("\u2039"));
    backButton->setTitleFont(ui::Font::system(32));
    backButton->setTitleColor(AppColor::white());
    searchButton->setImage(AppImage(AppImage::search).image());
    searchButton->setTintColor(AppColor::white());
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
    titleLabel->setTextColor(AppColor::white());
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    // Placed by this view, not arranged by the bar, so the title stays centred.
    navBar->addSubview(backButton);
    navBar->addSubview(titleLabel);
    navBar->addSubview(searchButton);
    addSubview(collectionView);
    // The bar is added after the feed, so it comes last in the subview order.
    addSubview(navBar);
}

void HomeView::layoutSubviews() {
    const QRectF area = bounds();
    navBar->setFrame(QRectF(0, 0, area.width(), navBarHeight));
    backButton->setFrame(QRectF(0, 0, kButtonSide, kButtonSide));
    searchButton->setFrame(QRectF(area.width() - kButtonSide, 0, kButtonSide, kButtonSide));
    // For a width of 390, back spans 0 to 44, search spans 346 to 390, and the title is 302 wide
    // from 44. Below a width of 88 the title's width clamps to 0 instead of going negative.
    titleLabel->setFrame(QRectF(kButtonSide, 0, std::max(0.0, area.width() - 2 * kButtonSide), navBarHeight));
    // The feed starts under the bar; its height also clamps to 0 when the view is shorter than the
    // bar.
    collectionView->setFrame(
        QRectF(0, navBarHeight, area.width(), std::max(0.0, area.height() - navBarHeight)));
}

}  // namespace varnoli
