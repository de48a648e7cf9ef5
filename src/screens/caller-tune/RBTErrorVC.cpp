/*
 * Fills the caller-tune panel with the failure icon and title, and the detail line with the given
 * reason.
 */
#include "screens/caller-tune/RBTErrorVC.h"

#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

ui::Label* RBTErrorVC::errorMsgLabel() const {
    return detailLabel;
}

void RBTErrorVC::viewDidLoad() {
    RBTSheet::viewDidLoad();
    iconIV->setImage(AppImage(AppImage::rbtError).image());
    titleLabel->setText(localized(CallerTuneKey::callerTuneFailed));
    // errorMsg must be set before the view loads to be shown. While it is unset, the localized
    // failure detail is shown instead.
    errorMsgLabel()->setText(errorMsg.value_or(localized(CallerTuneKey::callerTuneFailedDetail)));
}

}  // namespace varnoli
