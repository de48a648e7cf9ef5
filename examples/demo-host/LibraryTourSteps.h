#pragma once

#include <QObject>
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

// The tour's walk through the user's library: a favourite song and a
// favourite video downloaded through the download flow, then the downloads
// screen listing them with their marks, then the favourites screen.
// Each action pairs with a check that it has finished.
class LibraryTourSteps : public QObject {
public:
    LibraryTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~LibraryTourSteps() override;

    // Starts both downloads and opens the downloads screen once both are stored.
    void downloadAndOpenDownloads();
    bool downloadsShown() const;
    void openFavourites();
    bool favouritesShown() const;

private:
    varnoli::ui::ViewController* top() const;

    QPointer<varnoli::ui::NavigationController> navigation_;
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
};
