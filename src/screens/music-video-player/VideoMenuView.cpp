/*
 * Implements one tappable option: an icon centred above a caption. setTitle and setIcon store
 * their value and show it, while configure only shows it. A tap anywhere on the view reaches the
 * listener.
 */
#include "screens/music-video-player/VideoMenuView.h"

#include "common/AppColor.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TapGesture.h"

namespace varnoli {

VideoMenuView::VideoMenuView(QWidget* parent)
    : ui::View(parent), titleLabel(new ui::Label), iconIV(new ui::ImageView) {
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    titleLabel->setFont(ui::Font::system(12));
    titleLabel->setTextColor(AppColor::textSecondary());
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    iconIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    addSubview(iconIV);
    addSubview(titleLabel);
    setUserInteractionEnabled(true);
    // tapGesture skips the call when no listener is set, so an option without one ignores taps.
    addGestureRecognizer(new ui::TapGesture([this] { tapGesture(); }));
}

void VideoMenuView::setTitle(const QString& title) {
    title_ = title;
    titleLabel->setText(title_);
}

void VideoMenuView::setIcon(std::optional<QImage> icon) {
    icon_ = std::move(icon);
    // No icon shows an empty image.
    iconIV->setImage(icon_.value_or(QImage()));
}

void VideoMenuView::configure(const QString& title, AppImage icon) {
    titleLabel->setText(title);
    iconIV->setImage(icon.image());
}

void VideoMenuView::tapGesture() {
    if (listener) {
        listener(*this);
    }
}

void VideoMenuView::layoutSubviews() {
    const QRectF area = bounds();
    // Example: font size 12 gives an 18-point caption; a 50-point view gives top = (50 - 24 - 4 -
    // 18) / 2 = 2, so the icon spans 2 to 26 and the caption 30 to 48.
    const double captionHeight = titleLabel->font().size + 6;
    const double top = std::max(0.0, (area.height() - kIconSide - kSpacing - captionHeight) / 2);
    iconIV->setFrame(QRectF((area.width() - kIconSide) / 2, top, kIconSide, kIconSide));
    titleLabel->setFrame(QRectF(0, top + kIconSide + kSpacing, area.width(), captionHeight));
}

}  // namespace varnoli
