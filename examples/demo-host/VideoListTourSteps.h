#pragma once

#include <memory>

namespace varnoli {
class MainCoordinator;
namespace ui {
class NavigationController;
class TabBarController;
}  // namespace ui
}  // namespace varnoli

// The tour's look at the video lists: watch later (the tour saves the first
// of the latest videos for later when nothing is saved yet), the latest
// releases and the video grid through the host's feature codes.
class VideoListTourSteps {
public:
    VideoListTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~VideoListTourSteps();

    void openWatchLater();
    bool watchLaterShown() const;
    void openLatestRelease();
    bool latestReleaseShown() const;
    void openVideoGrid();
    bool videoGridShown() const;

private:
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
};
