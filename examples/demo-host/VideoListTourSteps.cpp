/*
 * Opens the watch-later list, the latest releases and the video grid, and checks that each has
 * drawn. Every step works through one coordinator owned by this object, so listOnTop reads the
 * same navigation controller the screens are pushed on. Watch later and the latest releases share
 * one screen class and are told apart by its isWatchLater flag. When nothing is saved for later,
 * openWatchLater first fetches the latest videos and saves the first of them.
 */
#include "VideoListTourSteps.h"

#include <varnoli/VarnoliZR.h>

#include "api/Home.h"
#include "coordinator/MainCoordinator.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterVC.h"
#include "screens/top-trending-music-video/TopTrendingMusicVideoVC.h"
#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

#include <algorithm>

using namespace varnoli;

namespace {

// The list on top once its first row has its picture in, else null.
template <class Screen>
const Screen* listOnTop(const MainCoordinator& coordinator) {
    auto* screen = dynamic_cast<Screen*>(coordinator.navigationController->topViewController());
    // The collection view is touched only once the screen's view has loaded.
    if (screen == nullptr || !screen->isViewLoaded()) {
        return nullptr;
    }
    const ui::CollectionViewCell* first = screen->collectionView->cellForItem({0, 0});
    if (first == nullptr) {
        return nullptr;
    }
    const QList<ui::ImageView*> pictures = first->findChildren<ui::ImageView*>();
    // Any visible image view holding an image counts, whichever of the row's pictures loads first.
    const bool pictureIn = std::ranges::any_of(pictures, [](const ui::ImageView* picture) {
        return picture->isVisible() && !picture->image().isNull();
    });
    return pictureIn ? screen : nullptr;
}

}  // namespace

VideoListTourSteps::VideoListTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

VideoListTourSteps::~VideoListTourSteps() = default;

void VideoListTourSteps::openWatchLater() {
    // A missing result and an empty list both lead to the fetch below.
    const std::optional<QList<SongDataModel>> saved = DatabaseHandler{viewContext()}.fetchAllWatchLater();
    if (saved && !saved->isEmpty()) {
        coordinator_->gotoWatchLater();
        return;
    }
    APIServiceCore::Home::getLatestVideo(
        [coordinator = coordinator_](std::optional<PopularVideoResponse> reply, std::optional<QString>) {
            if (reply && !reply->data.isEmpty()) {
                DatabaseHandler{viewContext()}.saveWatchLater(reply->data.first().toVideoDataModel());
            }
            coordinator->gotoWatchLater();
        });
}

bool VideoListTourSteps::watchLaterShown() const {
    const auto* list = listOnTop<LatestReleaseWatchLaterVC>(*coordinator_);
    return list != nullptr && list->isWatchLater;
}

void VideoListTourSteps::openLatestRelease() {
    VarnoliZR::shared().openPatch(QStringLiteral("RC201"), coordinator_->navigationController,
                                  coordinator_->tabBar);
}

bool VideoListTourSteps::latestReleaseShown() const {
    const auto* list = listOnTop<LatestReleaseWatchLaterVC>(*coordinator_);
    return list != nullptr && !list->isWatchLater;
}

void VideoListTourSteps::openVideoGrid() {
    VarnoliZR::shared().openPatch(QStringLiteral("RC204"), coordinator_->navigationController,
                                  coordinator_->tabBar);
}

bool VideoListTourSteps::videoGridShown() const {
    return listOnTop<TopTrendingMusicVideoVC>(*coordinator_) != nullptr;
}
