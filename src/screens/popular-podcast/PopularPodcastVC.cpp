/*
 * Makes the placeholder podcast screen. `make` ignores the route values. `viewDidLoad` sets the
 * localized title and attaches the adapter with side and bottom insets only.
 */
#include "screens/popular-podcast/PopularPodcastVC.h"

#include "common/TextKeys.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

std::unique_ptr<ui::ViewController> PopularPodcastVC::make(PopularPodcastVCValues /*values*/,
                                                           std::shared_ptr<MainCoordinator> coordinator) {
    return std::make_unique<PopularPodcastVC>(std::move(coordinator));
}

PopularPodcastVC::PopularPodcastVC(std::shared_ptr<MainCoordinator> opener)
    : DiscoveryListVC(Back::pop), coordinator(std::move(opener)) {}

PopularPodcastVC::~PopularPodcastVC() = default;

void PopularPodcastVC::viewDidLoad() {
    titleLabel->setText(localized(ScreenTitleKey::popularPodcast));
    PopularPodcastAdapter::registerViews(*collectionView);
    collectionView->setDataSource(&adapter);
    collectionView->setDelegate(&adapter);
    // With no top inset, the first block starts at the list's top edge.
    collectionView->setContentInset(ui::EdgeInsets{.top = 0, .left = 16, .bottom = 16, .right = 16});
}

}  // namespace varnoli
