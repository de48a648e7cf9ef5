/*
 * Builds and runs the radio screen. `loadView` makes a bar with back, title and search buttons,
 * with the list under it. `viewDidLoad` creates the adapter and the view model and attaches them.
 * Each `viewWillAppear` requests the stations again. The view model answers with `showStations`,
 * `showMessage` or `playStation`. A tapped row goes through `didSelectStation` to the view model,
 * which loads the station's songs before playing.
 */
#include "screens/radio/RadioVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "screens/radio/cells/RadioCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include <algorithm>
#include "ui/Toast.h"

namespace varnoli {

namespace {

constexpr double kListInset = 16;

}  // namespace

RadioVC::RadioVC(RadioVCValues, std::shared_ptr<MainCoordinator> opener) : coordinator(std::move(opener)) {}

RadioVC::~RadioVC() = default;

void RadioVC::loadView() {
    auto* root = new ui::View;

    auto* bar = new BackSearchBar;
    navBar = bar;
    backButton = bar->backButton;
    titleLabel = bar->titleLabel;
    searchButton = bar->searchButton;
    // Both buttons do nothing when there is no coordinator.
    backButton->onTap([this] { onBackPressed(); });
    titleLabel->setText(localized(RadioKey::radio));
    searchButton->onTap([this] { onSearchPressed(); });
    root->addSubview(bar);

    collectionView = new ui::CollectionView;
    collectionView->setMinimumLineSpacing(12);
    root->addSubview(collectionView);

    setView(root);
}

void RadioVC::viewDidLoad() {
    view()->setBackgroundColor(AppColor::background());
    // The adapter and the view model call back into this screen; both must exist before
    // `viewWillAppear` asks for the list.
    adapter = std::make_unique<RadioAdapter>(this);
    vm = std::make_unique<RadioVM>(this);
    // Registered under the adapter's identifier, the one its `cellForItem` dequeues with.
    collectionView->registerCell<RadioCell>(RadioAdapter::kCellIdentifier);
    collectionView->setDelegate(adapter.get());
    collectionView->setDataSource(adapter.get());
    collectionView->setContentInset(ui::EdgeInsets::all(kListInset));
}

void RadioVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // Every appearance asks again, so returning to the screen refreshes the list.
    vm->getRadioList();
}

void RadioVC::viewDidLayoutSubviews() {
    const double width = view()->bounds().width();
    // The bar takes a fixed height at the top and the list gets the rest; the max keeps the list's
    // height from going negative when the view is shorter than the bar.
    navBar->setFrame(QRectF(0, 0, width, BackSearchBar::kHeight));
    collectionView->setFrame(QRectF(0, BackSearchBar::kHeight, width,
                                    std::max(0.0, view()->bounds().height() - BackSearchBar::kHeight)));
}

void RadioVC::onBackPressed() {
    if (coordinator) {
        coordinator->pop(true);
    }
}

void RadioVC::onSearchPressed() {
    if (coordinator) {
        coordinator->gotoSearch();
    }
}

void RadioVC::showStations(const QList<SongDataModel>& stations) {
    // The new stations replace the adapter's list entirely before the reload.
    adapter->dataSource = stations;
    collectionView->reloadData();
}

void RadioVC::showMessage(const QString& text) {
    ui::ToastPresenter::current().show(*view(), text);
}

void RadioVC::playStation(const QList<SongDataModel>& songs, const RootModel& root) {
    if (coordinator) {
        // Playback starts at the first song, in radio mode, with the station as its root.
        coordinator->openMusicPlayer(songs, 0, root, /*isRadio=*/true);
    }
}

void RadioVC::didSelectStation(const SongDataModel& station) {
    vm->playRadio(station);
}

}  // namespace varnoli
