/*
 * Builds the curated playlist screen from its route values, then wires its grid when the view
 * loads: the title, the data source, a tap handler that opens the tapped playlist as an album, and
 * the adapter as the grid's source and delegate.
 */
#include "screens/playlist/PlaylistVC.h"

#include "coordinator/MainCoordinator.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> PlaylistVC::make(PlaylistVCValues values,
                                                     std::shared_ptr<MainCoordinator> coordinator) {
    auto screen = std::make_unique<PlaylistVC>();
    screen->titleString = std::move(values.titleString);
    screen->playlists = std::move(values.playlists);
    screen->coordinator = std::move(coordinator);
    return screen;
}

PlaylistVC::PlaylistVC() : DiscoveryListVC(Back::pop) {}

void PlaylistVC::viewDidLoad() {
    titleLabel->setText(titleString);
    adapter.dataSource = playlists.value_or(QList<PatchModel>());
    adapter.didSelectItemAt = [this](const ui::IndexPath&, const PatchModel& playlist) {
        // A screen made without a coordinator ignores taps.
        if (coordinator) {
            coordinator->gotoAlbumDetails(playlist.toAlbumDataModel());
        }
    };
    // Registration comes before the grid is given its data source, so any tile it asks for can be
    // dequeued.
    PlaylistAdapter::registerViews(*collectionView);
    collectionView->setDataSource(&adapter);
    collectionView->setDelegate(&adapter);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

}  // namespace varnoli
