/*
 * Routes a tapped album card by content type: a podcast opens the podcast audio page with the flag
 * set, and any other type opens album details.
 */
#include "screens/popular-album-top-trending/PopularAlbumTopTrendingVM.h"

#include "coordinator/MainCoordinator.h"
#include "models/AlbumDataModel.h"
#include "models/ContentType.h"

namespace varnoli {

void PopularAlbumTopTrendingVM::open(const AlbumDataModel& item, MainCoordinator& coordinator) {
    if (ContentType(item.contentType) == ContentType::podcast) {
        coordinator.gotoPodcastAudio(item, true);
    } else {
        coordinator.gotoAlbumDetails(item);
    }
}

}  // namespace varnoli
