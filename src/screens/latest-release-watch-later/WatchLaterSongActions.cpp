/*
 * Extends the detail pages' song actions for the watch-later list. The base is built with the
 * songs menu type and the screen's reload callback. Removing an item passes its content id to the
 * callback given at construction, then shows a localized toast.
 */
#include "screens/latest-release-watch-later/WatchLaterSongActions.h"

#include "common/TextKeys.h"

namespace varnoli {

WatchLaterSongActions::WatchLaterSongActions(ui::ViewController* page,
                                             std::shared_ptr<MainCoordinator> coordinator,
                                             std::function<void()> reloadRows,
                                             std::function<void(const QString& videoId)> removeWatchLater)
    : DetailSongActions(MenuFromType::Songs, page, std::move(coordinator), std::move(reloadRows)),
      removeWatchLater_(std::move(removeWatchLater)) {}

void WatchLaterSongActions::onRemoveWatchLater(const AnyContent& content) {
    // The content's id is what the store uses as the video id.
    removeWatchLater_(content.toSongDataModel().contentID);
    toast(localized(ToastMessageKey::videoRemoveFromWatchLater));
}

}  // namespace varnoli
