/*
 * Declares the genre screen as a discovery list holding its own adapter and the coordinator that
 * `make` hands it.
 */
#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/all-genre/AllGenreAdapter.h"

#include <memory>

namespace varnoli {

// Sections of genre cards. Shown as a presentation: back dismisses it.
class AllGenreVC final : public DiscoveryListVC {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(AllGenreVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    AllGenreVC();

    std::shared_ptr<MainCoordinator> coordinator;
    AllGenreAdapter adapter;

    void viewDidLoad() override;

protected:
    // Gives back the coordinator stored by `make`; a screen built with the plain constructor alone
    // has none.
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }
};

}  // namespace varnoli
