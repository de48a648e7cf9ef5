/*
 * Builds the genre screen and connects its collection view to the adapter it owns. `make` stores
 * the coordinator and `viewDidLoad` sets the title, the registrations and the insets.
 */
#include "screens/all-genre/AllGenreVC.h"

#include "common/TextKeys.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

// The values are not read; only the coordinator is kept.
std::unique_ptr<ui::ViewController> AllGenreVC::make(AllGenreVCValues /*values*/,
                                                     std::shared_ptr<MainCoordinator> coordinator) {
    auto screen = std::make_unique<AllGenreVC>();
    screen->coordinator = std::move(coordinator);
    return screen;
}

// `Back::dismiss` makes the back action close the presentation.
AllGenreVC::AllGenreVC() : DiscoveryListVC(Back::dismiss) {}

void AllGenreVC::viewDidLoad() {
    titleLabel->setText(localized(ScreenTitleKey::allGenres));
    AllGenreAdapter::registerViews(*collectionView);
    // The adapter is a member, so the list's data source and delegate live exactly as long as this
    // screen.
    collectionView->setDataSource(&adapter);
    collectionView->setDelegate(&adapter);
    collectionView->setContentInset(ui::EdgeInsets{.top = 0, .left = 16, .bottom = 16, .right = 16});
}

}  // namespace varnoli
