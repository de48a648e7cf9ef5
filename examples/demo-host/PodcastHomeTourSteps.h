#pragma once

#include <QPointer>

#include <memory>

namespace varnoli {
class MainCoordinator;
namespace ui {
class NavigationController;
class TabBarController;
class ViewController;
}  // namespace ui
}  // namespace varnoli

// The tour's podcast lists: the podcast home through its route, a trending
// episode downloaded from its row, the featured list through the host's
// feature code and the popular placeholder, which no route opens: the tour
// makes it with the screen factory on a coordinator it keeps alive.
class PodcastHomeTourSteps {
public:
    PodcastHomeTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~PodcastHomeTourSteps();

    void openHome();
    // The podcast home on top with its carousel's first picture in.
    bool homeShown() const;
    // Downloads the first trending episode from its row's button.
    void downloadTrendingEpisode();
    // Its record is stored and its row shows it downloaded.
    bool trendingEpisodeDownloaded() const;
    void openFeatured();
    // The featured list on top with its first tile's picture in.
    bool featuredShown() const;
    void pushPopular();
    bool popularShown() const;

private:
    varnoli::ui::ViewController* top() const;

    QPointer<varnoli::ui::NavigationController> navigation_;
    QPointer<varnoli::ui::TabBarController> tabs_;
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
};
