#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterAdapter.h"
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterVM.h"

#include <memory>

namespace varnoli {

namespace ui {
class RefreshControl;
}

class WatchLaterSongActions;

// One screen for two lists. The latest releases are fetched when the screen
// first appears with nothing to show, and again on a pull. The videos saved
// for later are read from the store on every appearance and every pull, so
// changes made on other screens show on return. Rows open the more menu;
// a tap plays a song or opens the video player.
class LatestReleaseWatchLaterVC final : public DiscoveryListVC, public LatestReleaseWatchLaterProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(LatestReleaseWatchLaterVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    LatestReleaseWatchLaterVC();
    ~LatestReleaseWatchLaterVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    ui::RefreshControl* refreshControl = nullptr;
    std::unique_ptr<LatestReleaseWatchLaterVM> vm;
    LatestReleaseWatchLaterAdapter adaptar;
    bool isWatchLater = false;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void onRefresh();
    void onMoreMenu(const SongDataModel& song);

    void showList(const QList<SongDataModel>& songs) override;
    void onFailed(const QString& error) override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }

private:
    void load();

    std::unique_ptr<WatchLaterSongActions> actions_;
};

}  // namespace varnoli
