/*
 * Checks for the tour's podcast pages, each reading the podcast page on top of the navigation
 * stack and looking into its collection view's cells by the adapter's section numbers. openShow
 * opens the page through the coordinator this object keeps for its whole life. The Shown checks
 * are polled afterwards and stay false until the cells exist and their pictures have loaded.
 */
#include "PodcastPageTourSteps.h"

#include "TourChecks.h"

#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "coordinator/MainCoordinator.h"
#include "models/feature/PodcastAudioResponse.h"
#include "screens/podcast-audio/PodcastAudioVC.h"
#include "screens/podcast-audio/cells/PodcastAudioEpisodeCell.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"

using namespace varnoli;

namespace {

// Null when there is no page, no cell at that index yet, or a cell of another type there.
template <class Cell>
Cell* visibleCell(PodcastAudioVC* page, int section, int row = 0) {
    return page != nullptr ? qobject_cast<Cell*>(page->collectionView->cellForItem({section, row})) : nullptr;
}

// Both the header cell and the first track row must exist with a picture in each, so a half-filled
// page still reads as not ready.
bool headerAndRowsShown(PodcastAudioVC* page) {
    auto* header = visibleCell<AlbumTopCell>(page, PodcastAudioAdapter::header);
    auto* row = visibleCell<SongsCell>(page, PodcastAudioAdapter::tracks);
    return header != nullptr && showsPicture(header->imageIV) && row != nullptr && showsPicture(row->imageIV);
}

}  // namespace

PodcastPageTourSteps::PodcastPageTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigation_(navigation), coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

PodcastPageTourSteps::~PodcastPageTourSteps() = default;

// The QPointer reads null once the navigation controller is destroyed, and any other screen on top
// gives null too.
PodcastAudioVC* PodcastPageTourSteps::topPage() const {
    return navigation_ != nullptr ? qobject_cast<PodcastAudioVC*>(navigation_->topViewController()) : nullptr;
}

bool PodcastPageTourSteps::episodeShown() const {
    PodcastAudioVC* page = topPage();
    return page != nullptr && !page->isShow && headerAndRowsShown(page);
}

void PodcastPageTourSteps::openShow() {
    EpisodeModel show;
    show.id = 402;
    show.name = QStringLiteral("Kitchen Table Science");
    show.contentType = QStringLiteral("PDKT");
    coordinator_->gotoPodcastAudio(show, true);
}

// Besides the header and rows, a show needs a non-empty episode list.
bool PodcastPageTourSteps::showShown() const {
    PodcastAudioVC* page = topPage();
    return page != nullptr && page->isShow && !page->adapter->episodeList.isEmpty() &&
           headerAndRowsShown(page);
}

void PodcastPageTourSteps::scrollToMoreEpisodes() {
    if (PodcastAudioVC* page = topPage()) {
        page->collectionView->scrollToItem({PodcastAudioAdapter::moreEpisodes, 0}, ui::ScrollPosition::Bottom,
                                           false);
    }
}

bool PodcastPageTourSteps::moreEpisodesShown() const {
    auto* strip = visibleCell<PodcastAudioEpisodeCell>(topPage(), PodcastAudioAdapter::moreEpisodes);
    return strip != nullptr && firstTileShown(strip->collectionView);
}
