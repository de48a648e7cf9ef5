/*
 * Builds and wires the album grid screen. `make` moves the route's title, albums and coordinator
 * in. `viewDidLoad` shows the title, gives the adapter the list and the tap handler, then
 * registers the cells and attaches the adapter with 16-point insets on every side.
 */
#include "screens/popular-album-top-trending/PopularAlbumTopTrendingVC.h"

#include "screens/popular-album-top-trending/PopularAlbumTopTrendingVM.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> PopularAlbumTopTrendingVC::make(
    PopularAlbumTopTrendingVCValues values, std::shared_ptr<MainCoordinator> coordinator) {
    auto screen = std::make_unique<PopularAlbumTopTrendingVC>();
    screen->titleString = std::move(values.titleString);
    screen->dataSource = std::move(values.dataSource);
    screen->coordinator = std::move(coordinator);
    return screen;
}

PopularAlbumTopTrendingVC::PopularAlbumTopTrendingVC() : DiscoveryListVC(Back::pop) {}

void PopularAlbumTopTrendingVC::viewDidLoad() {
    titleLabel->setText(titleString);
    // The adapter gets the list once here; nothing in this screen changes it later.
    adapter.dataSource = dataSource;
    // With no coordinator, a tap does nothing.
    adapter.didSelectItemAt = [this](const ui::IndexPath&, const AlbumDataModel& item) {
        if (coordinator != nullptr) {
            PopularAlbumTopTrendingVM::open(item, *coordinator);
        }
    };
    // Registration comes before the adapter is attached, so the first card request finds the card
    // class.
    PopularAlbumTopTrendingAdaptar::registerViews(*collectionView);
    collectionView->setDataSource(&adapter);
    collectionView->setDelegate(&adapter);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

}  // namespace varnoli
