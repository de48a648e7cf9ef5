/*
 * Checks for the home feed screen. topShown passes once a banner row is visible and one of its
 * tiles has a loaded picture. scrolledShown keeps pushing the feed to its bottom until the view
 * model reports that paging has ended and a fixed number of further polls have passed. It then
 * scrolls to the first video section and checks the pictures there. Both checks are polled
 * repeatedly, and scrolledShown keeps its count in pollsAtTheEnd_ across calls. preparePremiumHost
 * writes a host setting and must run before the home screen opens.
 */
#include "HomeTourStep.h"

#include "common/section-rows/HomeTrendingVideoCell.h"
#include "common/section-rows/HomeVideoCell.h"
#include "common/section-rows/PodcastLiveCell.h"
#include "models/feature/HomeResponse.h"
#include "platform/HostSettings.h"
#include "screens/home/HomeAdapter.h"
#include "screens/home/HomeVC.h"
#include "screens/home/HomeVM.h"
#include "screens/home/cells/BannerCell.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"

using namespace varnoli;

namespace {

// Polls spent at the end of the feed after paging stopped: a page request
// loop would show in the stub's log here.
constexpr int kPollsAtTheEnd = 20;

// The first visible row of that class, if any.
template <class Row>
Row* visibleRow(ui::CollectionView& feed) {
    for (ui::CollectionViewCell* cell : feed.visibleCells()) {
        if (auto* row = qobject_cast<Row*>(cell)) {
            return row;
        }
    }
    return nullptr;
}

// A tile row counts as shown as soon as any image view inside any visible cell holds a non-null
// image.
bool firstTilePictureShown(ui::CollectionView& tiles) {
    for (ui::CollectionViewCell* cell : tiles.visibleCells()) {
        for (const ui::ImageView* picture : cell->findChildren<ui::ImageView*>()) {
            if (!picture->image().isNull()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void HomeTourStep::preparePremiumHost() {
    platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), true);
}

bool HomeTourStep::topShown() const {
    HomeVC* home = home_();
    if (home == nullptr || home->adapter->dataSource.isEmpty()) {
        return false;
    }
    auto* banners = visibleRow<BannerCell>(*home->collectionView);
    return banners != nullptr && firstTilePictureShown(*banners->collectionView);
}

bool HomeTourStep::scrolledShown() {
    HomeVC* home = home_();
    if (home == nullptr) {
        return false;
    }
    ui::CollectionView& feed = *home->collectionView;
    // Polls are counted only once paging has ended. With kPollsAtTheEnd at 20, the check returns
    // false for at least 20 calls after hasPagingEnded turns true, and each of those calls scrolls
    // to the bottom again.
    if (!home->vm->hasPagingEnded() || pollsAtTheEnd_ < kPollsAtTheEnd) {
        pollsAtTheEnd_ += home->vm->hasPagingEnded() ? 1 : 0;
        feed.layoutIfNeeded();
        // Setting the y offset to the content height holds the feed at its end. layoutIfNeeded
        // runs first so that contentSize already counts rows that were just added.
        feed.setContentOffset(QPointF(feed.contentOffset().x(), feed.contentSize().height()));
        return false;
    }
    const QList<Patch>& sections = home->adapter->dataSource;
    const auto video =
        std::ranges::find_if(sections, [](const Patch& section) { return section.design == Design::video; });
    // If there is no video section, nothing further is checked and the step passes.
    if (video == sections.end()) {
        return true;
    }
    // The section index is the video patch's position in dataSource. Scrolling is unanimated and
    // layout follows at once, so visibleCells reflects the new position right away.
    feed.scrollToItem(ui::IndexPath{0, int(video - sections.begin())}, ui::ScrollPosition::Top, false);
    feed.layoutIfNeeded();
    auto* videos = visibleRow<HomeTrendingVideoCell>(feed);
    auto* live = visibleRow<PodcastLiveCell>(feed);
    // A live row is optional, but if one is visible its own picture must be loaded too.
    return videos != nullptr && firstTilePictureShown(*videos->collectionView) &&
           (live == nullptr || !live->imageIv->image().isNull());
}
