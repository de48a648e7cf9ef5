/*
 * Builds the caller-tune offer sheet from route values, titles it with the song, and on accept
 * closes the sheet and then hands the song to the delegate.
 */
#include "screens/caller-tune/RBTSetVC.h"

#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> RBTSetVC::make(RBTSetVCValues values, std::shared_ptr<MainCoordinator>) {
    auto sheet = std::make_unique<RBTSetVC>();
    sheet->song = std::move(values.song);
    sheet->delegate = values.delegate;
    return sheet;
}

void RBTSetVC::loadView() {
    RBTSheet::loadView();
    // subscriptionButton is the action button the shared panel just created, so it is set only
    // once loadView has run.
    subscriptionButton = actionButton;
}

QString RBTSetVC::actionTitle() const {
    return localized(CallerTuneKey::setCallerTune);
}

void RBTSetVC::viewDidLoad() {
    RBTSheet::viewDidLoad();
    iconIV->setImage(AppImage(AppImage::rbtChecked).image());
    // Without a song, the generic caller-tune title is shown.
    titleLabel->setText(song ? song->title : localized(CallerTuneKey::callerTune));
    detailLabel->setText(localized(CallerTuneKey::callerTuneOffer));
}

void RBTSetVC::onSubscriptionPressed() {
    // The presenter deletes this sheet once it has gone: the completion
    // keeps what it needs by value.
    ui::BottomSheetPresenter::current().dismiss([page = delegate, offered = song] {
        // The delegate is looked up only after the sheet has closed. If that page is gone by then,
        // the offer is dropped.
        if (RBTSubscriptionProtocol* target = page.get()) {
            target->openSubscriptionConfirm(offered);
        }
    });
}

}  // namespace varnoli
