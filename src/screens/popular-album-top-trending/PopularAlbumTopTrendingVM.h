#pragma once

namespace varnoli {

struct AlbumDataModel;
class MainCoordinator;

// Where a card of the popular-albums grid leads.
class PopularAlbumTopTrendingVM {
public:
    // A podcast opens as a show page, anything else as an album page.
    static void open(const AlbumDataModel& item, MainCoordinator& coordinator);
};

}  // namespace varnoli
