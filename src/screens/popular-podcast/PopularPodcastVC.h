#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/popular-podcast/PopularPodcastAdapter.h"

#include <memory>

namespace varnoli {

// A list screen of fixed placeholder blocks: it loads nothing and a tap on
// a block does nothing. No route opens it.
class PopularPodcastVC final : public DiscoveryListVC {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(PopularPodcastVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    explicit PopularPodcastVC(std::shared_ptr<MainCoordinator> coordinator);
    ~PopularPodcastVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    PopularPodcastAdapter adapter;

    void viewDidLoad() override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }
};

}  // namespace varnoli
