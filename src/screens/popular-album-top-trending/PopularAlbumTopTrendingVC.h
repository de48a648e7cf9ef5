#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/popular-album-top-trending/PopularAlbumTopTrendingAdaptar.h"

#include <memory>

namespace varnoli {

// A grid of album or song cards the route hands over; the list never
// changes. A card opens the podcast's page or the album's.
class PopularAlbumTopTrendingVC final : public DiscoveryListVC {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(PopularAlbumTopTrendingVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    PopularAlbumTopTrendingVC();

    std::shared_ptr<MainCoordinator> coordinator;
    PopularAlbumTopTrendingAdaptar adapter;
    QString titleString;
    QList<AlbumDataModel> dataSource;

    void viewDidLoad() override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }
};

}  // namespace varnoli
