/*
 * Builds and lays out the screen that confirms a caller-tune subscription for one song. The screen
 * holds a navigation bar, the song's artwork and title, an auto-renew switch and a confirm button.
 * loadView creates the views and wires the taps, viewDidLoad fills in the song, and
 * viewDidLayoutSubviews stacks the views from the bar downward. A confirm press goes to subscribe,
 * which sends the song's content id, its artist id and the switch state to the RBT service, then
 * shows a done sheet or an error sheet through displaySheet. The confirm button is disabled while
 * the request is out and is enabled again only after a failure.
 */
#include "screens/caller-tune/RBTSubscriptionConfirm.h"

#include "api/RBT.h"
#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "core/ImageViewLoading.h"
#include "screens/caller-tune/RBTDoneVC.h"
#include "screens/caller-tune/RBTErrorVC.h"
#include "screens/caller-tune/RBTSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace varnoli {

namespace {

constexpr double kMargin = 24;
constexpr double kArtworkSide = 160;
constexpr double kButtonHeight = 48;
constexpr double kSwitchScale = 0.8;
// Pixel size asked of the image loader for the artwork, apart from the 160-point side it is drawn
// at.
constexpr qint64 kArtworkPixels = 300;

}  // namespace

// Only the song is kept from the values; in this file the coordinator is used only for going back.
RBTSubscriptionConfirm::RBTSubscriptionConfirm(RBTSubscriptionConfirmValues values,
                                               std::shared_ptr<MainCoordinator> opener)
    : coordinator(std::move(opener)), song(std::move(values.song)) {}

RBTSubscriptionConfirm::~RBTSubscriptionConfirm() = default;

void RBTSubscriptionConfirm::loadView() {
    auto* root = new ui::View;
    root->setBackgroundColor(AppColor::background());

    // The shared bar's search button is hidden, and its back button and title label are copied
    // into this controller's own fields so the rest of the screen reaches them directly.
    navBar = new BackSearchBar;
    navBar->searchButton->setHidden(true);
    backButton = navBar->backButton;
    titleLabel = navBar->titleLabel;
    backButton->onTap([this] { onBackPressed(); });
    titleLabel->setText(localized(CallerTuneKey::confirmCallerTune));

    artworkIV = new ui::ImageView;
    artworkIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    artworkIV->setClipsToBounds(true);
    artworkIV->layer().setCornerRadius(12);

    songLabel = new ui::Label;
    songLabel->setFont(ui::Font::system(18, ui::Font::Weight::Semibold));
    songLabel->setTextColor(AppColor::textPrimary());
    songLabel->setTextAlignment(ui::TextAlignment::Center);

    detailLabel = new ui::Label;
    detailLabel->setFont(ui::Font::system(14));
    detailLabel->setTextColor(AppColor::textSecondary());
    detailLabel->setTextAlignment(ui::TextAlignment::Center);
    detailLabel->setNumberOfLines(2);
    detailLabel->setText(localized(CallerTuneKey::confirmCallerTuneDetail));

    autoRenewLabel = new ui::Label;
    autoRenewLabel->setFont(ui::Font::system(15));
    autoRenewLabel->setTextColor(AppColor::textPrimary());
    autoRenewLabel->setText(localized(CallerTuneKey::autoRenew));

    autoRenewSwitch = new ui::Switch;
    // Auto-renew starts on; whatever state the switch holds when confirm is pressed is what
    // subscribe sends.
    autoRenewSwitch->setOn(true);
    autoRenewSwitch->setOnTintColor(AppColor::accent());

    confirmButton = new ui::Button;
    confirmButton->setTitle(localized(CallerTuneKey::confirm));
    confirmButton->setBackgroundColor(AppColor::accent());
    // Half the 48-point height gives fully rounded ends, a radius of 24.
    confirmButton->layer().setCornerRadius(kButtonHeight / 2);
    confirmButton->onTap([this] { onConfirmPressed(); });

    // Every part is a direct child of the root, and positions come only from
    // viewDidLayoutSubviews.
    for (ui::View* part : std::initializer_list<ui::View*>{navBar, artworkIV, songLabel, detailLabel,
                                                           autoRenewLabel, autoRenewSwitch, confirmButton}) {
        root->addSubview(part);
    }
    setView(root);
}

void RBTSubscriptionConfirm::viewDidLoad() {
    // Without a song, the title and artwork stay empty, and subscribe sends nothing either.
    if (song) {
        songLabel->setText(song->title);
        loadSizedImage(*artworkIV, song->image, kArtworkPixels);
    }
}

void RBTSubscriptionConfirm::viewDidLayoutSubviews() {
    const double width = view()->bounds().width();
    navBar->setFrame(QRectF(0, 0, width, BackSearchBar::kHeight));
    // Centred horizontally: on a 375-point width the artwork starts at (375 - 160) / 2 = 107.5, 24
    // points below the bar.
    artworkIV->setFrame(
        QRectF((width - kArtworkSide) / 2, BackSearchBar::kHeight + 24, kArtworkSide, kArtworkSide));
    songLabel->setFrame(QRectF(kMargin, artworkIV->frame().bottom() + 16, width - 2 * kMargin, 26));
    detailLabel->setFrame(QRectF(kMargin, songLabel->frame().bottom() + 8, width - 2 * kMargin, 40));
    // The switch is drawn at 0.8 of its natural size.
    const QSizeF switchSize = autoRenewSwitch->sizeThatFits({}) * kSwitchScale;
    const double rowTop = detailLabel->frame().bottom() + 24;
    // The switch is right-aligned to the margin, and the label takes the row's remaining width up
    // to 8 points short of the switch.
    autoRenewSwitch->setFrame(QRectF(QPointF(width - kMargin - switchSize.width(), rowTop), switchSize));
    autoRenewLabel->setFrame(
        QRectF(kMargin, rowTop, autoRenewSwitch->frame().left() - 8 - kMargin, switchSize.height()));
    // The button sits 32 points below the switch row and spans the width between the margins.
    confirmButton->setFrame(
        QRectF(kMargin, rowTop + switchSize.height() + 32, width - 2 * kMargin, kButtonHeight));
}

void RBTSubscriptionConfirm::onBackPressed() {
    // With no coordinator, the back button does nothing.
    if (coordinator) {
        coordinator->pop(true);
    }
}

void RBTSubscriptionConfirm::onConfirmPressed() {
    subscribe();
}

void RBTSubscriptionConfirm::subscribe() {
    // The request needs the artist id unwrapped, so a missing one returns, like a missing song,
    // before the button is touched.
    if (!song || !song->artistID) {
        return;
    }
    // The button is disabled before sending, so a second press cannot start a parallel request.
    confirmButton->setEnabled(false);
    APIServiceCore::RBT::subscribeRBT(
        song->contentID, *song->artistID, autoRenewSwitch->isOn(),
        [this](std::expected<APIServiceCore::RBT::Subscription, platform::HttpError> result) {
            // Success needs both a reply and its isSuccess flag; a reply with the flag off is
            // shown as an error carrying its own msg.
            if (result && result->isSuccess) {
                // Set: a second press would subscribe again.
                displaySheet(new RBTDoneVC, RBTDoneVC::kHeight);
                return;
            }
            // The button is enabled again only on this path, so the user can retry after an error.
            confirmButton->setEnabled(true);
            auto* sheet = new RBTErrorVC;
            // A refused reply shows the server's msg; a transport failure shows the HTTP error's
            // description.
            sheet->errorMsg = result ? result->msg : result.error().description;
            displaySheet(sheet, RBTErrorVC::kHeight);
        },
        this);
}

}  // namespace varnoli
