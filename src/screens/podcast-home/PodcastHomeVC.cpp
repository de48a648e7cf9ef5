/*
 * Runs the podcast home screen. viewDidLoad builds the view model and the table adapter, hooks the
 * adapter to the table and starts the landing load. The view model reports back here: a loaded
 * reply replaces the adapter's sections and reloads the table, and download steps either reload it
 * or show a toast. The adapter's callbacks also land here and go on to the coordinator or the view
 * model.
 */
#include "screens/podcast-home/PodcastHomeVC.h"

#include "coordinator/MainCoordinator.h"
#include "core/Log.h"
#include "models/feature/PodcastAudioResponse.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/Toast.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

// The screen values are not used; only the coordinator is passed on.
std::unique_ptr<ui::ViewController> PodcastHomeVC::make(PodcastHomeVCValues /*values*/,
                                                        std::shared_ptr<MainCoordinator> coordinator) {
    return std::make_unique<PodcastHomeVC>(std::move(coordinator));
}

PodcastHomeVC::PodcastHomeVC(std::shared_ptr<MainCoordinator> opener)
    : DiscoveryListVC(Back::pop), coordinator(std::move(opener)) {}

PodcastHomeVC::~PodcastHomeVC() = default;

ui::CollectionView* PodcastHomeVC::makeList() const {
    return new ui::TableView;
}

void PodcastHomeVC::viewDidLoad() {
    titleLabel->setText(QStringLiteral("Podcast"));
    vm = std::make_unique<PodcastHomeVM>(this);
    adapter = std::make_unique<PodcastHomeAdapter>(this);
    // qobject_cast yields null unless the list is a ui::TableView, as makeList returns for this
    // screen; every call below relies on it.
    tableView = qobject_cast<ui::TableView*>(collectionView.data());
    PodcastHomeAdapter::registerCells(*tableView);
    tableView->setDataSource(adapter.get());
    tableView->setDelegate(adapter.get());
    tableView->setContentInset(ui::EdgeInsets{.top = 8, .left = 0, .bottom = 0, .right = 0});
    // Fetched last, so a reply finds the adapter and the table already in place.
    vm->fetchLandingData();
}

void PodcastHomeVC::onSuccess(const std::any& data) {
    // Data of any other type is ignored and the table stays as it is.
    if (const auto* reply = std::any_cast<PodcastHomeResponse>(&data)) {
        adapter->dataSource = reply->data;
        tableView->reloadData();
    }
}

void PodcastHomeVC::onFailed(const QString& error) {
    log(LogLevel::alert, error);
}

void PodcastHomeVC::downloadStarted() {
    tableView->reloadData();
}

void PodcastHomeVC::downloadCompleted() {
    tableView->reloadData();
}

void PodcastHomeVC::downloadRefused(const QString& message) {
    ui::ToastPresenter::current().show(*view(), message);
}

// A tap always starts the section again from the row, even while it plays.
void PodcastHomeVC::playTrending(int index, const QList<PodcastHomePatchItem>& items) {
    if (coordinator == nullptr) {
        return;
    }
    QList<SongDataModel> songs;
    // Each item becomes a song in the same order, so index still points at the tapped episode.
    std::ranges::transform(items, std::back_inserter(songs), &SongDataModel::fromPodcastItem);
    coordinator->openMusicPlayer(songs, index, std::nullopt, false);
}

void PodcastHomeVC::openPodcast(const PodcastHomePatchItem& item, bool isShow) {
    if (coordinator != nullptr) {
        coordinator->gotoPodcastAudio(EpisodeModel::fromPodcastItem(item), isShow);
    }
}

void PodcastHomeVC::download(const SongDataModel& content) {
    vm->startDownload(content);
}

}  // namespace varnoli
