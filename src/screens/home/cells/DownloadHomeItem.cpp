/*
 * Lays out one shortcut tile: an icon centred at the top and a wrapped, centred title under it.
 * The setters keep the optional value and show it at once. A tap gesture added in the constructor
 * runs onTap, which passes the tile to whatever onClick the owner set.
 */
#include "screens/home/cells/DownloadHomeItem.h"

#include "common/AppColor.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TapGesture.h"

namespace varnoli {

namespace {

constexpr double kTitleInset = 4;

}  // namespace

DownloadHomeItem::DownloadHomeItem(QWidget* parent)
    : ui::View(parent), imageIV(new ui::ImageView), titleLabel(new ui::Label) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    titleLabel->setFont(ui::Font::system(14));
    titleLabel->setTextColor(AppColor::textPrimary());
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    addSubview(imageIV);
    addSubview(titleLabel);
    setUserInteractionEnabled(true);
    addGestureRecognizer(new ui::TapGesture([this] { onTap(); }));
}

void DownloadHomeItem::setIcon(std::optional<QImage> icon) {
    icon_ = std::move(icon);
    imageIV->setImage(icon_.value_or(QImage()));
}

void DownloadHomeItem::setTitle(std::optional<QString> title) {
    title_ = std::move(title);
    titleLabel->setText(title_.value_or(QString()));
}

void DownloadHomeItem::layoutSubviews() {
    const QRectF area = bounds();
    // Example: an 81-wide tile puts the 36-point icon at x = (81 − 36) / 2 = 22.5 and 8 from the
    // top; the title then starts at 8 + 36 + 8 = 52.
    imageIV->setFrame(QRectF((area.width() - kIconSide) / 2, kGap, kIconSide, kIconSide));
    const double titleTop = kGap + kIconSide + kGap;
    // The label may reach a little below the tile, so a two-line title still fits.
    titleLabel->setFrame(QRectF(kTitleInset, titleTop, std::max(0.0, area.width() - 2 * kTitleInset),
                                std::max(0.0, area.height() + kTitleInset - titleTop)));
}

}  // namespace varnoli
