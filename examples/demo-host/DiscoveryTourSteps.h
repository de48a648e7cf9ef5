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

// The tour's look at the discovery lists. Made for you and all genres have
// no route: the tour makes them with the library's screen factory on a
// coordinator it keeps alive, as their creator must, pushing the first and
// presenting the second.
class DiscoveryTourSteps {
public:
    DiscoveryTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~DiscoveryTourSteps();

    // Whether the popular artists are on top with their first picture in.
    bool artistsShown() const;

    void pushMadeForYou();
    void presentAllGenres();
    bool allGenresShown() const;
    // Dismisses all genres.
    void finish();

private:
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
    QPointer<varnoli::ui::ViewController> allGenres_;
};
