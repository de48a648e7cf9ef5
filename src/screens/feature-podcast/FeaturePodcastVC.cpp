/*
 * Runs the featured podcast screen. make builds it from a coordinator. viewDidLoad creates the
 * adapter and view model, wires the list to the adapter and starts the single fetch. The result
 * comes back through onSuccess, which swaps in the sections and reloads, or through onFailed.
 * Episode taps from the adapter reach gotoPodcastAudio, which passes them to the coordinator.
 */
#include "screens/feature-podcast/FeaturePodcastVC.h"

#include "coordinator/MainCoordinator.h"
#include "core/Log.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> FeaturePodcastVC::make(FeaturePodcastVCValues /*values*/,
                                                           std::shared_ptr<MainCoordinator> coordinator) {
    return std::make_unique<FeaturePodcastVC>(std::move(coordinator));
}

FeaturePodcastVC::FeaturePodcastVC(std::shared_ptr<MainCoordinator> opener)
    : DiscoveryListVC(Back::pop), coordinator(std::move(opener)) {}

FeaturePodcastVC::~FeaturePodcastVC() = default;

void FeaturePodcastVC::viewDidLoad() {
    titleLabel->setText(QStringLiteral("Podcast"));
    adapter = std::make_unique<FeaturePodcastAdapter>(this);
    // The view model is created after the adapter, and the fetch starts last, once the list is
    // wired, so the adapter already exists when a reply arrives.
    vm = std::make_unique<FeaturePodcastVM>(this);
    FeaturePodcastAdapter::registerCells(*collectionView);
    collectionView->setContentInset(ui::EdgeInsets{.top = 16, .left = 16, .bottom = 16, .right = 16});
    collectionView->setMinimumLineSpacing(16);
    collectionView->setDelegate(adapter.get());
    collectionView->setDataSource(adapter.get());
    vm->fetchFeaturePodcasts();
}

// A reply without sections changes nothing.
void FeaturePodcastVC::onSuccess(const std::any& data) {
    // The pointer form of any_cast returns null for a payload of another type instead of throwing.
    const auto* reply = std::any_cast<FeaturePodcastResponse>(&data);
    if (reply != nullptr && reply->data) {
        adapter->dataSource = *reply->data;
        collectionView->reloadData();
    }
}

void FeaturePodcastVC::onFailed(const QString& error) {
    log(LogLevel::alert, error);
    // The error is logged first; the base screen then handles it.
    DiscoveryListVC::onFailed(error);
}

void FeaturePodcastVC::gotoPodcastAudio(const EpisodeModel& episode) {
    if (coordinator != nullptr) {
        // false is the isShow flag: this opens an episode, unlike favourites, which open shows
        // with true.
        coordinator->gotoPodcastAudio(episode, false);
    }
}

}  // namespace varnoli
