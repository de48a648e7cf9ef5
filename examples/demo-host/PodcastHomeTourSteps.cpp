/*
 * The podcast part of the tour. It opens the podcast home through the coordinator and downloads
 * the first trending episode by pressing its row's download action. It then opens featured content
 * code RC202 through VarnoliZR and pushes a popular-podcasts screen built by ScreenFactory. The
 * checks read the navigation stack's top view controller and inspect its table or collection
 * cells, using firstTileShown for carousel pictures.
 */
#include "PodcastHomeTourSteps.h"

#include "TourChecks.h"

#include "coordinator/MainCoordinator.h"
#include "coordinator/ScreenFactory.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "screens/feature-podcast/FeaturePodcastVC.h"
#include "screens/feature-podcast/cells/FeatureAudioPodcastCell.h"
#include "screens/podcast-home/PodcastHomeVC.h"
#include "screens/podcast-home/cells/PDHTopCell.h"
#include "screens/podcast-home/cells/PDHTrendingNowCell.h"
#include "screens/popular-podcast/PopularPodcastVC.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/TableView.h"

#include <varnoli/VarnoliZR.h>

using namespace varnoli;

namespace {

// The trending section of the landing page.
const ui::IndexPath kFirstTrending{1, 0};

PDHTrendingNowCell* firstTrendingRow(PodcastHomeVC* home) {
    return home != nullptr ? qobject_cast<PDHTrendingNowCell*>(home->tableView->cellForRow(kFirstTrending))
                           : nullptr;
}

}  // namespace

PodcastHomeTourSteps::PodcastHomeTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigation_(navigation),
      tabs_(tabs),
      coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

PodcastHomeTourSteps::~PodcastHomeTourSteps() = default;

ui::ViewController* PodcastHomeTourSteps::top() const {
    return navigation_ != nullptr ? navigation_->topViewController() : nullptr;
}

void PodcastHomeTourSteps::openHome() {
    coordinator_->gotoPodcastHome();
}

bool PodcastHomeTourSteps::homeShown() const {
    auto* home = qobject_cast<PodcastHomeVC*>(top());
    // Cells are read only once the home's view has loaded.
    if (home == nullptr || !home->isViewLoaded()) {
        return false;
    }
    auto* carousel = qobject_cast<PDHTopCell*>(home->tableView->cellForRow({0, 0}));
    return carousel != nullptr && firstTileShown(carousel->collectionVieew);
}

void PodcastHomeTourSteps::downloadTrendingEpisode() {
    auto* home = qobject_cast<PodcastHomeVC*>(top());
    if (home == nullptr) {
        return;
    }
    // The trending row may start off screen. The table scrolls without animation and lays out, so
    // the row is built before cellForRow reads it.
    home->tableView->scrollToItem(kFirstTrending, ui::ScrollPosition::Top, false);
    home->view()->layoutIfNeeded();
    if (PDHTrendingNowCell* row = firstTrendingRow(home)) {
        row->onDownloadPressed();
    }
}

bool PodcastHomeTourSteps::trendingEpisodeDownloaded() const {
    PDHTrendingNowCell* row = firstTrendingRow(qobject_cast<PodcastHomeVC*>(top()));
    // Done when the row holds a song, that song's content ID is in the store, and the download
    // button is both selected and visible within the row.
    return row != nullptr && row->song &&
           DatabaseHandler{viewContext()}.getSongBy(row->song->contentID).has_value() &&
           row->downloadButton->isSelected() && row->downloadButton->isVisibleTo(row);
}

void PodcastHomeTourSteps::openFeatured() {
    VarnoliZR::shared().openPatch(QStringLiteral("RC202"), navigation_, tabs_);
}

bool PodcastHomeTourSteps::featuredShown() const {
    auto* featured = qobject_cast<FeaturePodcastVC*>(top());
    // The featured screen must have loaded its view before its first collection cell is read.
    if (featured == nullptr || !featured->isViewLoaded()) {
        return false;
    }
    auto* block = qobject_cast<FeatureAudioPodcastCell*>(featured->collectionView->cellForItem({0, 0}));
    return block != nullptr && firstTileShown(block->collectionView);
}

void PodcastHomeTourSteps::pushPopular() {
    std::unique_ptr<ui::ViewController> screen =
        ScreenFactory::shared().make(PopularPodcastVCValues{}, coordinator_);
    screen->setHidesBottomBarWhenPushed(true);
    navigation_->pushViewController(screen.release(), true);
}

bool PodcastHomeTourSteps::popularShown() const {
    // Only the type of the top screen is checked, not its content.
    return qobject_cast<PopularPodcastVC*>(top()) != nullptr;
}
