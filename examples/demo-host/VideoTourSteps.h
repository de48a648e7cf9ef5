#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace varnoli {
class MainCoordinator;
namespace ui {
class NavigationController;
class TabBarController;
}  // namespace ui
}  // namespace varnoli

// The tour's music videos: the latest videos open in the video player on the
// first one, which is saved to watch later on the way, and the shot waits
// until the video has played a while and shows a frame.
class VideoTourSteps : public QObject {
public:
    VideoTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~VideoTourSteps() override;

    // Asks for the latest videos and opens the player on the first.
    void openVideoPlayer();
    // The first video saved to watch later and playing for a second or more.
    bool videoAdvanced() const;

private:
    QPointer<varnoli::ui::NavigationController> navigation_;
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
};
