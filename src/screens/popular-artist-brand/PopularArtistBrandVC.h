#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/popular-artist-brand/PopularArtistBrandAdapter.h"
#include "screens/popular-artist-brand/PopularArtistBrandVM.h"

#include <memory>

namespace varnoli {

// A grid of artists, handed over by the route or, when it gave none, loaded
// at each appearance until a load brings some. A tile opens the artist's
// page with the whole list as the other artists.
class PopularArtistBrandVC final : public DiscoveryListVC, public PopularArtistBrandProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(PopularArtistBrandVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    PopularArtistBrandVC();

    std::shared_ptr<MainCoordinator> coordinator;
    std::unique_ptr<PopularArtistBrandVM> vm;
    PopularArtistBrandAdapter adaptar;
    QList<ArtistDataModel> dataSource;
    QString titleString;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void onSuccess(const std::any& data) override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }

private:
    void didSelect(const ArtistDataModel& artist);
};

}  // namespace varnoli
