/*
 * Fills the shared caller-tune panel with the done icon, title and detail, and keeps the panel's
 * default action title.
 */
#include "screens/caller-tune/RBTDoneVC.h"

#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

void RBTDoneVC::viewDidLoad() {
    RBTSheet::viewDidLoad();
    iconIV->setImage(AppImage(AppImage::rbtDone).image());
    titleLabel->setText(localized(CallerTuneKey::callerTuneDone));
    detailLabel->setText(localized(CallerTuneKey::callerTuneDoneDetail));
}

}  // namespace varnoli
