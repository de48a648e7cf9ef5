#include "coordinator/ScreenFactory.h"

#include "base/ServiceContext.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "screens/all-genre/AllGenreVC.h"
#include "screens/artist-details/ArtistDetailsVC.h"
#include "screens/caller-tune/RBTSubscriptionConfirm.h"
#include "screens/home/HomeVC.h"
#include "screens/made-for-you/MadeForYouVC.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "screens/music-video-player/MusicVideoPlayerVC.h"
#include "screens/popular-album-top-trending/PopularAlbumTopTrendingVC.h"
#include "screens/popular-artist-brand/PopularArtistBrandVC.h"
#include "screens/radio/RadioVC.h"
#include "screens/search/SearchVC.h"
#include "screens/web-view/WebViewVC.h"

namespace varnoli {

ScreenFactory& ScreenFactory::shared() {
    return service<ScreenFactory>();
}

// The screens the library has built so far. The player must be a
// MusicPlayerPresenting.
std::unique_ptr<ScreenFactory> ScreenFactory::makeDefault() {
    std::unique_ptr<ScreenFactory> factory(new ScreenFactory);
    factory->registerScreen<MusicPlayerVCValues>([](MusicPlayerVCValues, std::shared_ptr<MainCoordinator>) {
        return std::make_unique<MusicPlayerVC>();
    });
    factory->registerScreen<PopularArtistBrandVCValues>(&PopularArtistBrandVC::make);
    factory->registerScreen<PopularAlbumTopTrendingVCValues>(&PopularAlbumTopTrendingVC::make);
    factory->registerScreen<MadeForYouVCValues>(&MadeForYouVC::make);
    factory->registerScreen<AllGenreVCValues>(&AllGenreVC::make);
    factory->registerScreen<HomeVCValues>([](HomeVCValues, std::shared_ptr<MainCoordinator> coordinator) {
        return std::make_unique<HomeVC>(std::move(coordinator));
    });
    factory->registerScreen<RadioVCValues>([](auto values, auto coordinator) {
        return std::make_unique<RadioVC>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<RBTSubscriptionConfirmValues>([](auto values, auto coordinator) {
        return std::make_unique<RBTSubscriptionConfirm>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<WebViewVCValues>([](auto values, auto coordinator) {
        return std::make_unique<WebViewVC>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<SearchVCValues>([](SearchVCValues, std::shared_ptr<MainCoordinator> coordinator) {
        return std::make_unique<SearchVC>(std::move(coordinator));
    });
    factory->registerScreen<AlbumDetailsVCValues>([](auto values, auto coordinator) {
        return std::make_unique<AlbumDetailsVC>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<ArtistDetailsVCValues>([](auto values, auto coordinator) {
        return std::make_unique<ArtistDetailsVC>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<MusicVideoPlayerVCValues>(&MusicVideoPlayerVC::make);
    return factory;
}

}  // namespace varnoli
