/*
 * A shared bottom panel for caller-tune messages. loadView builds a white panel with an icon, a
 * title, a two-line detail, a close button and an action button. viewDidLoad rounds the panel, and
 * viewDidLayoutSubviews stacks its parts from the top. A subclass chooses the action's title
 * through actionTitle, read once in loadView, and its behaviour through onActionPressed. The close
 * button dismisses the current bottom sheet. displaySheet presents any sheet at a given height.
 */
#include "screens/caller-tune/RBTSheet.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/BottomSheetAttributes.h"
#include "common/TextKeys.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kCornerRadius = 16;
constexpr double kMargin = 24;
constexpr double kIconTop = 28;
constexpr double kIconSide = 64;
constexpr double kTitleHeight = 28;
constexpr double kDetailHeight = 44;
constexpr double kCloseSide = 32;
constexpr double kCloseMargin = 12;
constexpr double kButtonHeight = 48;

}  // namespace

void RBTSheet::loadView() {
    auto* root = new ui::View;
    bottomView = new ui::View;
    bottomView->setBackgroundColor(AppColor::white());
    root->addSubview(bottomView);

    iconIV = new ui::ImageView;
    iconIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    bottomView->addSubview(iconIV);

    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
    titleLabel->setTextColor(AppColor::textPrimary());
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    bottomView->addSubview(titleLabel);

    detailLabel = new ui::Label;
    detailLabel->setFont(ui::Font::system(14));
    detailLabel->setTextColor(AppColor::textSecondary());
    detailLabel->setTextAlignment(ui::TextAlignment::Center);
    detailLabel->setNumberOfLines(2);
    bottomView->addSubview(detailLabel);

    closeButton = new ui::Button;
    closeButton->setImage(AppImage(AppImage::crossPlaylist).image());
    closeButton->onTap([this] { onClosePressed(); });
    bottomView->addSubview(closeButton);

    actionButton = new ui::Button;
    // This is called from loadView, not the constructor, so the subclass override, such as the
    // offer's set title, is the one used.
    actionButton->setTitle(actionTitle());
    actionButton->setBackgroundColor(AppColor::accent());
    // Half the 48 height, so the button's ends are fully round.
    actionButton->layer().setCornerRadius(kButtonHeight / 2);
    actionButton->onTap([this] { onActionPressed(); });
    bottomView->addSubview(actionButton);

    setView(root);
}

void RBTSheet::viewDidLoad() {
    bottomView->layer().setCornerRadius(kCornerRadius);
    // Only the top two corners are rounded, and the bottom edge stays square.
    bottomView->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::TopRight);
}

void RBTSheet::viewDidLayoutSubviews() {
    bottomView->setFrame(view()->bounds());
    const double width = bottomView->bounds().width();
    // Example at width 375: the icon sits at (155.5, 28), the title at y 104, the detail at y 136
    // ending at 180, and the button at y 196 ending at 244. This fits both the 300 and the 350
    // panel heights.
    iconIV->setFrame(QRectF((width - kIconSide) / 2, kIconTop, kIconSide, kIconSide));
    titleLabel->setFrame(QRectF(kMargin, iconIV->frame().bottom() + 12, width - 2 * kMargin, kTitleHeight));
    detailLabel->setFrame(
        QRectF(kMargin, titleLabel->frame().bottom() + 4, width - 2 * kMargin, kDetailHeight));
    // The close button sits 12 in from the top-right corner, at x 331 for width 375.
    closeButton->setFrame(QRectF(width - kCloseMargin - kCloseSide, kCloseMargin, kCloseSide, kCloseSide));
    actionButton->setFrame(
        QRectF(kMargin, detailLabel->frame().bottom() + 16, width - 2 * kMargin, kButtonHeight));
}

QString RBTSheet::actionTitle() const {
    return localized(CallerTuneKey::close);
}

void RBTSheet::onClosePressed() {
    // Dismisses with no completion, unlike the offer's accept, which passes one.
    ui::BottomSheetPresenter::current().dismiss();
}

void displaySheet(ui::ViewController* sheet, double height) {
    // The height is the panel's full height, such as RBTErrorVC's 300, which leaves 56 below the
    // button in the example layout.
    ui::BottomSheetPresenter::current().display(sheet, bottomSheetAttributes(height));
}

}  // namespace varnoli
