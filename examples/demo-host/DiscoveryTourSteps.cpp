/*
 * Runs the discovery steps on a MainCoordinator of its own over the host's controllers. The two
 * screens with no route come from ScreenFactory, which is given that coordinator. allGenres_ is a
 * QPointer, so allGenresShown and finish see null once the screen is destroyed.
 */
#include "DiscoveryTourSteps.h"

#include "common/CircularCellCV.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/ScreenFactory.h"
#include "screens/popular-artist-brand/PopularArtistBrandVC.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"

using namespace varnoli;

DiscoveryTourSteps::DiscoveryTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

DiscoveryTourSteps::~DiscoveryTourSteps() = default;

bool DiscoveryTourSteps::artistsShown() const {
    auto* artists =
        dynamic_cast<PopularArtistBrandVC*>(coordinator_->navigationController->topViewController());
    // The view must be loaded before its list is read, and the first cell's picture must be in.
    if (artists == nullptr || !artists->isViewLoaded()) {
        return false;
    }
    auto* first = qobject_cast<CircularCellCV*>(artists->collectionView->cellForItem({0, 0}));
    return first != nullptr && !first->imageIV->image().isNull();
}

void DiscoveryTourSteps::pushMadeForYou() {
    // The screen stays owned by the unique_ptr until the push, where release hands it to the
    // navigation controller.
    std::unique_ptr<ui::ViewController> screen =
        ScreenFactory::shared().make(MadeForYouVCValues{}, coordinator_);
    screen->setHidesBottomBarWhenPushed(true);
    coordinator_->navigationController->pushViewController(screen.release(), true);
}

void DiscoveryTourSteps::presentAllGenres() {
    std::unique_ptr<ui::ViewController> screen =
        ScreenFactory::shared().make(AllGenreVCValues{}, coordinator_);
    // The pointer is taken before release; the presented screen is the one later compared and
    // dismissed.
    allGenres_ = screen.get();
    coordinator_->navigationController->present(screen.release(), true);
}

bool DiscoveryTourSteps::allGenresShown() const {
    return allGenres_ != nullptr &&
           coordinator_->navigationController->presentedViewController() == allGenres_;
}

// Does nothing unless all genres is still presented; otherwise it is dismissed without animation.
void DiscoveryTourSteps::finish() {
    if (allGenresShown()) {
        allGenres_->dismiss(false);
    }
}
