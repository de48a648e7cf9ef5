#pragma once

#include "common/detail-page/DetailSongActions.h"

#include <QString>

#include <functional>

namespace varnoli {

// The detail pages' song actions, and taking a video off the watch-later list.
class WatchLaterSongActions final : public DetailSongActions {
public:
    // `removeWatchLater` takes the video off the list and shows the list again.
    WatchLaterSongActions(ui::ViewController* page, std::shared_ptr<MainCoordinator> coordinator,
                          std::function<void()> reloadRows,
                          std::function<void(const QString& videoId)> removeWatchLater);

    void onRemoveWatchLater(const AnyContent& content) override;

private:
    std::function<void(const QString& videoId)> removeWatchLater_;
};

}  // namespace varnoli
