/*
 * Sets up the popular-artist screen. `make` takes the route's title and optional list.
 * `viewDidLoad` fills in a default title and wires the view model and the adapter.
 * `viewWillAppear` asks for artists only while the list is empty. A successful reply replaces the
 * list and reloads the grid, and a tap opens the artist's page.
 */
#include "screens/popular-artist-brand/PopularArtistBrandVC.h"

#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> PopularArtistBrandVC::make(PopularArtistBrandVCValues values,
                                                               std::shared_ptr<MainCoordinator> coordinator) {
    auto screen = std::make_unique<PopularArtistBrandVC>();
    screen->titleString = std::move(values.titleString);
    // A route that gave no list leaves an empty one, which makes `viewWillAppear` request artists.
    screen->dataSource = std::move(values.dataSource).value_or(QList<ArtistDataModel>());
    screen->coordinator = std::move(coordinator);
    return screen;
}

PopularArtistBrandVC::PopularArtistBrandVC() : DiscoveryListVC(Back::popOrDismiss) {}

void PopularArtistBrandVC::viewDidLoad() {
    // An empty route title falls back to the localized popular-artists heading.
    if (titleString.isEmpty()) {
        titleString = localized(SectionTitleKey::popularArtist);
    }
    titleLabel->setText(titleString);
    // The view model reports back to this screen through `onSuccess` or `onFailed`.
    vm = std::make_unique<PopularArtistBrandVM>(this);
    adaptar.didSelectItemAt = [this](const ui::IndexPath&, const ArtistDataModel& artist) {
        didSelect(artist);
    };
    adaptar.dataSource = dataSource;
    PopularArtistBrandAdapter::registerViews(*collectionView);
    collectionView->setDataSource(&adaptar);
    collectionView->setDelegate(&adaptar);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

void PopularArtistBrandVC::viewWillAppear(bool /*animated*/) {
    // A list the route handed over is never replaced; an empty one is asked for again.
    if (dataSource.isEmpty()) {
        vm->getPopularArtists();
    }
}

void PopularArtistBrandVC::onSuccess(const std::any& data) {
    // A payload of any other type is ignored.
    const auto* reply = std::any_cast<PopularArtistResponse>(&data);
    if (reply == nullptr) {
        return;
    }
    dataSource = PopularArtistBrandVM::artists(*reply);
    // The adapter keeps its own list, so it has to be given the new one before the reload.
    adaptar.dataSource = dataSource;
    collectionView->reloadData();
}

void PopularArtistBrandVC::didSelect(const ArtistDataModel& artist) {
    if (coordinator != nullptr) {
        // The whole current list goes along as the other artists.
        coordinator->gotoArtistDetails(artist, dataSource);
    }
}

}  // namespace varnoli
