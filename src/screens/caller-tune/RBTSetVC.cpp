#include "screens/caller-tune/RBTSetVC.h"

#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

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
    subscriptionButton = actionButton;
}

QString RBTSetVC::actionTitle() const {
    return localized(CallerTuneKey::setCallerTune);
}

void RBTSetVC::viewDidLoad() {
    RBTSheet::viewDidLoad();
    iconIV->setImage(AppImage(AppImage::rbtChecked).image());
    titleLabel->setText(song ? song->title : localized(CallerTuneKey::callerTune));
    detailLabel->setText(localized(CallerTuneKey::callerTuneOffer));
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
