#include "screens/caller-tune/RBTSetVC.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr double kButtonHeight = 48;
constexpr double kButtonMargin = 24;
}  // namespace

void RBTSetVC::offer(const std::optional<SongDataModel>& song, RBTSubscriptionProtocol* page) {
    if (!song) {
        return;
    }
    auto* sheet = new RBTSetVC;
    sheet->song = song;
    sheet->delegate = page;
    displaySheet(sheet, kHeight);
}

void RBTSetVC::loadView() {
    RBTSheet::loadView();
    subscriptionButton = new ui::Button;
    subscriptionButton->setTitle(localized(CallerTuneKey::setCallerTune));
    subscriptionButton->setBackgroundColor(AppColor::accent());
    subscriptionButton->layer().setCornerRadius(kButtonHeight / 2);
    subscriptionButton->onTap([this] { onSubscriptionPressed(); });
    bottomView->addSubview(subscriptionButton);
}

void RBTSetVC::viewDidLoad() {
    RBTSheet::viewDidLoad();
    iconIV->setImage(AppImage(AppImage::rbtChecked).image());
    titleLabel->setText(song ? song->title : localized(CallerTuneKey::callerTune));
    detailLabel->setText(localized(CallerTuneKey::callerTuneOffer));
}

void RBTSetVC::viewDidLayoutSubviews() {
    RBTSheet::viewDidLayoutSubviews();
    subscriptionButton->setFrame(
        QRectF(kButtonMargin, contentTop(), bottomView->bounds().width() - 2 * kButtonMargin, kButtonHeight));
}

void RBTSetVC::onSubscriptionPressed() {
    // The presenter deletes this sheet once it has gone: the completion
    // keeps what it needs by value.
    ui::BottomSheetPresenter::current().dismiss([page = delegate, offered = song] {
        if (RBTSubscriptionProtocol* target = page.get()) {
            target->openSubscriptionConfirm(offered);
        }
    });
}

}  // namespace varnoli
