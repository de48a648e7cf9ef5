/*
 * A promotion card: a bold title and a see-all button share a strip at the top, and a rounded
 * picture fills the rest. The constructor styles the views and routes the button's tap through
 * onSeeAllPressed to onSeeAll. configure sets the title text and starts loading the picture from
 * the address. layoutSubviews places all three views within a 16-point inset.
 */
#include "screens/home/cells/PivorellCell.h"

#include "common/AppColor.h"
#include "common/TextKeys.h"
#include "core/ImageViewLoading.h"
#include "platform/Url.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kInset = 16;
constexpr double kTitleHeight = 36;
constexpr double kSeeAllWidth = 72;

}  // namespace

PivorellCell::PivorellCell()
    : seeAllButton(new ui::Button), ivImage(new ui::ImageView), titleLabel(new ui::Label) {
    setBackgroundColor(AppColor::white());
    setCornarRadius(16);
    setClipsToBounds(true);
    titleLabel->setFont(ui::Font::system(17, ui::Font::Weight::Bold));
    titleLabel->setTextColor(AppColor::textPrimary());
    seeAllButton->setTitle(localized(SectionTitleKey::seeAll));
    seeAllButton->setTitleFont(ui::Font::system(13, ui::Font::Weight::Medium));
    seeAllButton->setTitleColor(AppColor::accent());
    // The lambda calls the method rather than copying onSeeAll, so it runs whichever callback is
    // set at the moment of the tap.
    seeAllButton->onTap([this] { onSeeAllPressed(); });
    ivImage->setContentMode(ui::ContentMode::ScaleAspectFill);
    ivImage->setClipsToBounds(true);
    ivImage->setCornarRadius(8);
    for (ui::View* view : {static_cast<ui::View*>(titleLabel), static_cast<ui::View*>(seeAllButton),
                           static_cast<ui::View*>(ivImage)}) {
        contentView()->addSubview(view);
    }
}

void PivorellCell::configure(const QString& title, const QString& imageURL) {
    titleLabel->setText(title);
    loadImage(*ivImage, platform::makeUrl(imageURL));
}

void PivorellCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    // Example: a 343-wide area gives a title 343 − 32 − 72 = 239 wide; the button sits at x = 343
    // − 16 − 72 = 255, both 8 from the top and 28 high.
    titleLabel->setFrame(
        QRectF(kInset, 8, std::max(0.0, area.width() - 2 * kInset - kSeeAllWidth), kTitleHeight - 8));
    seeAllButton->setFrame(QRectF(area.width() - kInset - kSeeAllWidth, 8, kSeeAllWidth, kTitleHeight - 8));
    // The picture starts 4 below the 36-point strip; a 200-high area gives it 200 − 36 − 4 − 16 =
    // 144.
    ivImage->setFrame(QRectF(kInset, kTitleHeight + 4, std::max(0.0, area.width() - 2 * kInset),
                             std::max(0.0, area.height() - kTitleHeight - 4 - kInset)));
}

}  // namespace varnoli
