/*
 * Runs the trending video screen. make sets the title, videos and coordinator before the view
 * loads. viewDidLoad wires the adapter and the view model, and viewWillAppear fetches only while
 * the list is empty.
 */
#include "screens/top-trending-music-video/TopTrendingMusicVideoVC.h"

#include "coordinator/MainCoordinator.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> TopTrendingMusicVideoVC::make(
    TopTrendingMusicVideoVCValues values, std::shared_ptr<MainCoordinator> coordinator) {
    auto screen = std::make_unique<TopTrendingMusicVideoVC>();
    screen->titleString = std::move(values.titleString);
    screen->dataSource = std::move(values.dataSource);
    screen->coordinator = std::move(coordinator);
    return screen;
}

TopTrendingMusicVideoVC::TopTrendingMusicVideoVC() : DiscoveryListVC(Back::pop) {}

void TopTrendingMusicVideoVC::viewDidLoad() {
    titleLabel->setText(titleString);
    vm = std::make_unique<TopTrendingMusicVideoVM>(this);
    adaptar.dataSource = dataSource;
    // The tap reads adaptar.dataSource when it happens, so it plays the list on screen. Without a
    // coordinator, a tap does nothing.
    adaptar.didSelectItemAt = [this](const ui::IndexPath& path, const VideoDataModel&) {
        if (coordinator != nullptr) {
            coordinator->gotoMusicVideoPlayer(adaptar.dataSource, path.item);
        }
    };
    TopTrendingMusicVideoAdapter::registerViews(*collectionView);
    collectionView->setDataSource(&adaptar);
    collectionView->setDelegate(&adaptar);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

void TopTrendingMusicVideoVC::viewWillAppear(bool animated) {
    DiscoveryListVC::viewWillAppear(animated);
    if (dataSource.isEmpty()) {
        vm->fetchMusicVideo();
    }
}

void TopTrendingMusicVideoVC::showVideos(const QList<VideoDataModel>& videos) {
    // dataSource decides whether the next appearance fetches again; adaptar.dataSource is what the
    // grid shows.
    dataSource = videos;
    adaptar.dataSource = videos;
    collectionView->reloadData();
}

}  // namespace varnoli
