#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/playlist/PlaylistAdapter.h"

#include <memory>

namespace varnoli {

// A titled grid of the curated playlists the route hands over; it loads
// nothing and never changes. A tile opens that playlist's page.
class PlaylistVC final : public DiscoveryListVC {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(PlaylistVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    PlaylistVC();

    std::shared_ptr<MainCoordinator> coordinator;
    PlaylistAdapter adapter;
    QString titleString;
    // Absent only when made without its route: then the grid is empty.
    std::optional<QList<PatchModel>> playlists;

    void viewDidLoad() override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }
};

}  // namespace varnoli
