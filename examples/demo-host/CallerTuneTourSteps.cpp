/*
 * Drives the demo host through the radio and caller-tune screens by calling the screens' own
 * handlers and reading their widgets. Actions reach the library through the VarnoliZR singleton,
 * the owned MainCoordinator, or the bottom-sheet presenter. Checks inspect the navigation top, the
 * displayed bottom sheet, or the presented web view. The object also implements
 * RBTSubscriptionProtocol and is passed to gotoRBTSet. stillOnWebPage counts its own passing
 * calls, so followForeignLink has to run before it is polled.
 */
#include "CallerTuneTourSteps.h"

#include <varnoli/VarnoliZR.h>

#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "screens/caller-tune/RBTDoneVC.h"
#include "screens/caller-tune/RBTErrorVC.h"
#include "screens/caller-tune/RBTSetVC.h"
#include "screens/caller-tune/RBTSubscriptionConfirm.h"
#include "screens/radio/RadioVC.h"
#include "screens/radio/cells/RadioCell.h"
#include "screens/web-view/WebViewVC.h"
#include "ui/BottomSheet.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBarController.h"

#include <QWebEnginePage>
#include <QWebEngineView>

using namespace varnoli;

namespace {

// Catalogue songs: the demo operator offers those whose id ends in an odd digit.
SongDataModel catalogueSong(const QString& id, const QString& title) {
    SongDataModel song;
    song.contentID = id;
    song.artistID = QStringLiteral("3101");
    song.artistname = QStringLiteral("Nila Rahman");
    song.title = title;
    song.contentType = QStringLiteral("S");
    // The image URL is cut from the API base URL in the environment at its first "/api/"; if there
    // is none, section() returns the whole string. The <$size$> placeholder is left unfilled.
    song.image = QString::fromLatin1(qgetenv("VARNOLI_API_BASE_URL")).section(QStringLiteral("/api/"), 0, 0) +
                 QStringLiteral("/media/images/<$size$>/track/") + id + QStringLiteral(".png");
    song.isRBT = true;
    return song;
}

// Polls a few times after the page stopped at its link, so a navigation
// the page wrongly followed would have shown.
constexpr int kPollsToSettle = 10;

template <class Screen>
Screen* displayedSheet() {
    // Null when no sheet is displayed or when the displayed sheet is of another type, since
    // qobject_cast returns null on a mismatch.
    return qobject_cast<Screen*>(ui::BottomSheetPresenter::current().displayed());
}

QWebEngineView* engineOf(const ui::ViewController* screen) {
    const auto* page = qobject_cast<const WebViewVC*>(screen);
    // Null for a null screen and for any screen that is not a WebViewVC.
    return page != nullptr ? qobject_cast<QWebEngineView*>(page->webView->widget()) : nullptr;
}

}  // namespace

CallerTuneTourSteps::CallerTuneTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigation_(navigation),
      tabs_(tabs),
      coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

CallerTuneTourSteps::~CallerTuneTourSteps() = default;

ui::ViewController* CallerTuneTourSteps::top() const {
    return navigation_ != nullptr ? navigation_->topViewController() : nullptr;
}

void CallerTuneTourSteps::openRadio() {
    VarnoliZR::shared().gotoRadio(navigation_, tabs_);
}

bool CallerTuneTourSteps::radioShown() const {
    auto* radio = qobject_cast<RadioVC*>(top());
    // The check waits for items and for the first cell's icon to load, not just for the radio
    // screen to be on top.
    if (radio == nullptr || radio->collectionView->numberOfItems(0) == 0) {
        return false;
    }
    const auto* first = qobject_cast<RadioCell*>(radio->collectionView->cellForItem({0, 0}));
    return first != nullptr && !first->iconIV->image().isNull();
}

void CallerTuneTourSteps::playFirstStation() {
    if (auto* radio = qobject_cast<RadioVC*>(top())) {
        // Selects item 0 of section 0 through the collection view's delegate, the same path a tap
        // takes.
        radio->collectionView->delegate()->didSelectItem(*radio->collectionView, {0, 0});
    }
}

bool CallerTuneTourSteps::stationPlaying() const {
    const MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    // Playing means the player popup has closed, the player is in radio mode, and its root equals
    // this exact RootModel.
    return tabs_ != nullptr && tabs_->popup().state() == ui::PopupPresentation::State::Closed &&
           player.isRadio && player.root == RootModel{QStringLiteral("6101"), QStringLiteral("P")};
}

void CallerTuneTourSteps::offerTune() {
    if (coordinator_) {
        // This object is handed over as the RBTSubscriptionProtocol whose openSubscriptionConfirm
        // it overrides.
        coordinator_->gotoRBTSet(catalogueSong(QStringLiteral("73001"), QStringLiteral("Saffron Sky")), this);
    }
}

bool CallerTuneTourSteps::offerShown() const {
    return displayedSheet<RBTSetVC>() != nullptr;
}

void CallerTuneTourSteps::acceptOffer() {
    if (auto* offer = displayedSheet<RBTSetVC>()) {
        offer->onSubscriptionPressed();
    }
}

void CallerTuneTourSteps::openSubscriptionConfirm(const std::optional<SongDataModel>& song) {
    // The namespace qualification calls the library's free function with the owned coordinator
    // instead of recursing into this member.
    varnoli::openSubscriptionConfirm(coordinator_, song);
}

bool CallerTuneTourSteps::confirmationShown() const {
    auto* screen = qobject_cast<RBTSubscriptionConfirm*>(top());
    // Waits for the artwork image to load as well, not only for the screen to be on top.
    return screen != nullptr && !screen->artworkIV->image().isNull();
}

void CallerTuneTourSteps::confirm() {
    if (auto* screen = qobject_cast<RBTSubscriptionConfirm*>(top())) {
        screen->onConfirmPressed();
    }
}

bool CallerTuneTourSteps::doneShown() const {
    return displayedSheet<RBTDoneVC>() != nullptr;
}

void CallerTuneTourSteps::confirmRefused() {
    ui::BottomSheetPresenter::current().dismiss();
    // Dismissing the sheet and popping the top screen without animation clears the way for a fresh
    // confirmation screen for a different song.
    coordinator_->pop(false);
    coordinator_->gotoRBTSubscriptionConfirm(
        catalogueSong(QStringLiteral("73002"), QStringLiteral("Monsoon Bells")));
    if (auto* screen = qobject_cast<RBTSubscriptionConfirm*>(top())) {
        // view() is called first, so the screen's view exists before the confirm handler runs on a
        // screen that has not been shown.
        screen->view();
        screen->onConfirmPressed();
    }
}

bool CallerTuneTourSteps::errorShown() const {
    return displayedSheet<RBTErrorVC>() != nullptr;
}

void CallerTuneTourSteps::openWebPage() {
    ui::BottomSheetPresenter::current().dismiss();
    // Pops library screens one at a time until the host's own screen is on top or the stack is
    // empty, then opens the page from there.
    while (top() != nullptr && top()->belongsToLibrary()) {
        navigation_->popViewController(false);
    }
    VarnoliZR::shared().openPatch(QStringLiteral("BNALL01"), navigation_, tabs_);
}

bool CallerTuneTourSteps::webPageShown() const {
    const QWebEngineView* engine =
        navigation_ != nullptr ? engineOf(navigation_->presentedViewController()) : nullptr;
    // The page is recognised by its title, not by its URL.
    return engine != nullptr && engine->title() == QStringLiteral("Caller Tunes");
}

void CallerTuneTourSteps::followForeignLink() {
    QWebEngineView* engine = engineOf(navigation_->presentedViewController());
    if (engine == nullptr) {
        return;
    }
    // The URL before the click is kept for stillOnWebPage to compare against, and the poll counter
    // restarts so the check can be repeated.
    webPage_ = engine->url();
    settledPolls_ = 0;
    // The script click is not awaited; the result shows only through later polls.
    engine->page()->runJavaScript(QStringLiteral("document.getElementById('elsewhere').click();"));
}

bool CallerTuneTourSteps::stillOnWebPage() const {
    const QWebEngineView* engine =
        navigation_ != nullptr ? engineOf(navigation_->presentedViewController()) : nullptr;
    // Any change of URL or title returns false at once, without counting the poll.
    if (engine == nullptr || engine->url() != webPage_ || engine->title() != QStringLiteral("Caller Tunes")) {
        return false;
    }
    // Only the kPollsToSettle-th poll that finds the page unchanged succeeds: with 10, the first
    // nine passing polls still return false. The counter is never reset by a failing poll.
    return ++settledPolls_ >= kPollsToSettle;
}
