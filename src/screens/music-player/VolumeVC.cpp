/*
 * Presents a volume card at the bottom over a dimmed backdrop. Moving the slider sends each value
 * straight to the weakly held delegate, and tapping the backdrop dismisses the sheet.
 * `currentVolume` is read once in viewDidLoad, so it has to be set before the view loads.
 */
#include "screens/music-player/VolumeVC.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/TapGesture.h"

namespace varnoli {

namespace {

constexpr double kCardHeight = 120;
constexpr double kCornerRadius = 16;
constexpr double kMargin = 24;
constexpr double kIconSide = 32;
constexpr double kSliderHeight = 32;
const QColor kDimming = QColor::fromRgbF(0, 0, 0, 0.4f);

}  // namespace

void VolumeVC::loadView() {
    auto* root = new ui::View;
    bgView = new ui::View;
    bgView->setBackgroundColor(kDimming);
    root->addSubview(bgView);

    card_ = new ui::View;
    card_->setBackgroundColor(AppColor::white());
    card_->layer().setCornerRadius(kCornerRadius);
    card_->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::TopRight);
    // The card is added after bgView, so it lies above the dimming layer.
    root->addSubview(card_);

    muteButton = new ui::Button;
    muteButton->setImage(AppImage(AppImage::muteIcon).image());
    card_->addSubview(muteButton);

    slider = new ui::Slider;
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setMinimumTrackTintColor(AppColor::accent());
    slider->setThumbImage(AppImage(AppImage::volumeThumb).image());
    slider->addAction(ui::Control::Event::ValueChanged, [this] { setVolume(); });
    card_->addSubview(slider);
    setView(root);
}

void VolumeVC::viewDidLoad() {
    slider->setValue(currentVolume);
    bgView->addGestureRecognizer(new ui::TapGesture([this] { onDismiss(); }));
}

void VolumeVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    bgView->setFrame(bounds);
    card_->setFrame(QRectF(0, bounds.height() - kCardHeight, bounds.width(), kCardHeight));
    // The mute button and the slider are centred vertically in the 120-point card; the button's
    // top is (120 - 32) / 2 = 44.
    const double middle = (kCardHeight - kIconSide) / 2;
    muteButton->setFrame(QRectF(kMargin, middle, kIconSide, kIconSide));
    // The slider starts 16 points after the mute button, at x 72, and runs to the right margin.
    const double sliderLeft = kMargin + kIconSide + 16;
    slider->setFrame(QRectF(sliderLeft, (kCardHeight - kSliderHeight) / 2,
                            bounds.width() - sliderLeft - kMargin, kSliderHeight));
}

void VolumeVC::setVolume() {
    // Nothing is sent once the delegate is gone.
    if (VolumeProtocol* target = delegate.get()) {
        target->volumeDidChange(float(slider->value()));
    }
}

void VolumeVC::onDismiss() {
    dismiss(true);
}

}  // namespace varnoli
