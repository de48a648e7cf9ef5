/*
 * Runs the two-list screen. make records which list to show and the coordinator. viewDidLoad then
 * sets the title, the pull-to-refresh control, the view model, the song actions and the adapter's
 * callbacks, and load picks the source. Answers come back through showList, which replaces the
 * adapter's rows and reloads, or through onFailed; both stop the refresh spinner. More-menu
 * presses reach WatchLaterSongActions, and row taps reach the view model's open.
 */
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterVC.h"

#include "common/AppColor.h"
#include "common/TextKeys.h"
#include "models/ContentType.h"
#include "screens/latest-release-watch-later/WatchLaterSongActions.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/RefreshControl.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> LatestReleaseWatchLaterVC::make(
    LatestReleaseWatchLaterVCValues values, std::shared_ptr<MainCoordinator> coordinator) {
    auto screen = std::make_unique<LatestReleaseWatchLaterVC>();
    screen->isWatchLater = values.isWatchLater;
    screen->coordinator = std::move(coordinator);
    return screen;
}

LatestReleaseWatchLaterVC::LatestReleaseWatchLaterVC() : DiscoveryListVC(Back::pop) {}

LatestReleaseWatchLaterVC::~LatestReleaseWatchLaterVC() = default;

void LatestReleaseWatchLaterVC::viewDidLoad() {
    titleLabel->setText(localized(isWatchLater ? ScreenTitleKey::watchLater : ScreenTitleKey::latestRelease));

    refreshControl = new ui::RefreshControl;
    refreshControl->addAction(ui::Control::Event::ValueChanged, [this] { onRefresh(); });
    refreshControl->setTintColor(AppColor::accent());
    collectionView->setRefreshControl(refreshControl);

    vm = std::make_unique<LatestReleaseWatchLaterVM>(this);
    // Removal goes through the view model, which rereads the store and sends the new list back
    // through showList; the reload callback only redraws the current rows.
    actions_ = std::make_unique<WatchLaterSongActions>(
        this, coordinator, [this] { collectionView->reloadData(); },
        [this](const QString& videoId) { vm->removeWatchLater(videoId); });

    adaptar.onMoreMenu = [this](const SongDataModel& song) { onMoreMenu(song); };
    // Only the row index is used: open starts from that row of the whole current list, and nothing
    // happens without a coordinator.
    adaptar.didSelectItemAt = [this](const ui::IndexPath& path, const SongDataModel&) {
        if (coordinator != nullptr) {
            LatestReleaseWatchLaterVM::open(adaptar.dataSource, path.item, *coordinator);
        }
    };
    LatestReleaseWatchLaterAdapter::registerViews(*collectionView);
    collectionView->setDataSource(&adaptar);
    collectionView->setDelegate(&adaptar);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

void LatestReleaseWatchLaterVC::viewDidAppear(bool animated) {
    DiscoveryListVC::viewDidAppear(animated);
    // A failed latest-release fetch leaves the list empty, so the next appearance asks again.
    if (isWatchLater || adaptar.dataSource.isEmpty()) {
        load();
    }
}

void LatestReleaseWatchLaterVC::onRefresh() {
    load();
}

// The store answers at once; the service answers through showList or onFailed.
void LatestReleaseWatchLaterVC::load() {
    if (isWatchLater) {
        vm->fetchWatchLater();
        // The store is read synchronously, so the spinner is stopped here; this also covers an
        // unreadable store, after which showList is never called.
        refreshControl->endRefreshing();
    } else {
        vm->fetchLatestRelease();
    }
}

void LatestReleaseWatchLaterVC::onMoreMenu(const SongDataModel& song) {
    // The content type picks the song or the video variant of the more menu.
    const bool isSong = ContentType(song.contentType) == ContentType::s;
    actions_->showMoreMenu(song, isSong ? MenuFromType::Songs : MenuFromType::Video);
}

void LatestReleaseWatchLaterVC::showList(const QList<SongDataModel>& songs) {
    refreshControl->endRefreshing();
    adaptar.dataSource = songs;
    collectionView->reloadData();
}

void LatestReleaseWatchLaterVC::onFailed(const QString& error) {
    refreshControl->endRefreshing();
    DiscoveryListVC::onFailed(error);
}

}  // namespace varnoli
