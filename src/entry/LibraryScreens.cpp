/*
 * Tells the screen factory how to build every library screen: each registration ties a values type
 * to a maker that takes those values and the main coordinator and returns the new screen. Makers
 * come in three shapes: a screen's own static make, a generic lambda that forwards both arguments
 * to the constructor, and a lambda that drops the values where the screen needs none.
 */
#include "entry/LibraryScreens.h"

#include "coordinator/ScreenFactory.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "screens/all-genre/AllGenreVC.h"
#include "screens/artist-details/ArtistDetailsVC.h"
#include "screens/caller-tune/RBTSetVC.h"
#include "screens/caller-tune/RBTSubscriptionConfirm.h"
#include "screens/create-playlist/CreatePlaylistVC.h"
#include "screens/favourite-content/FavouriteContentVC.h"
#include "screens/feature-podcast/FeaturePodcastVC.h"
#include "screens/home/HomeVC.h"
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterVC.h"
#include "screens/made-for-you/MadeForYouVC.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "screens/music-video-player/MusicVideoPlayerVC.h"
#include "screens/my-download/MyDownloadVC.h"
#include "screens/my-playlist-details/MyPlaylistDetailsVC.h"
#include "screens/my-playlist/MyPlaylistVC.h"
#include "screens/playlist/PlaylistVC.h"
#include "screens/podcast-audio/PodcastAudioVC.h"
#include "screens/podcast-home/PodcastHomeVC.h"
#include "screens/popular-album-top-trending/PopularAlbumTopTrendingVC.h"
#include "screens/popular-artist-brand/PopularArtistBrandVC.h"
#include "screens/popular-podcast/PopularPodcastVC.h"
#include "screens/radio/RadioVC.h"
#include "screens/search/SearchVC.h"
#include "screens/top-trending-music-video/TopTrendingMusicVideoVC.h"
#include "screens/web-view/WebViewVC.h"

namespace varnoli {

void registerLibraryScreens(ScreenFactory& factory) {
    // The player screen is built from nothing: both its values and the coordinator are ignored.
    factory.registerScreen<MusicPlayerVCValues>([](MusicPlayerVCValues, std::shared_ptr<MainCoordinator>) {
        return std::make_unique<MusicPlayerVC>();
    });
    // Screens with a static make build themselves from the values and coordinator, so their setup
    // lives with the screen rather than here.
    factory.registerScreen<PopularArtistBrandVCValues>(&PopularArtistBrandVC::make);
    factory.registerScreen<PopularAlbumTopTrendingVCValues>(&PopularAlbumTopTrendingVC::make);
    factory.registerScreen<MadeForYouVCValues>(&MadeForYouVC::make);
    factory.registerScreen<AllGenreVCValues>(&AllGenreVC::make);
    // Home takes only the coordinator; its values type is unused and serves only as the key for
    // this maker.
    factory.registerScreen<HomeVCValues>([](HomeVCValues, std::shared_ptr<MainCoordinator> coordinator) {
        return std::make_unique<HomeVC>(std::move(coordinator));
    });
    // The auto parameters take whatever types the factory passes, and both are moved on into the
    // constructor.
    factory.registerScreen<RadioVCValues>([](auto values, auto coordinator) {
        return std::make_unique<RadioVC>(std::move(values), std::move(coordinator));
    });
    factory.registerScreen<RBTSetVCValues>(&RBTSetVC::make);
    factory.registerScreen<RBTSubscriptionConfirmValues>([](auto values, auto coordinator) {
        return std::make_unique<RBTSubscriptionConfirm>(std::move(values), std::move(coordinator));
    });
    factory.registerScreen<WebViewVCValues>([](auto values, auto coordinator) {
        return std::make_unique<WebViewVC>(std::move(values), std::move(coordinator));
    });
    // Search, like Home, ignores its values and keeps only the coordinator.
    factory.registerScreen<SearchVCValues>([](SearchVCValues, std::shared_ptr<MainCoordinator> coordinator) {
        return std::make_unique<SearchVC>(std::move(coordinator));
    });
    factory.registerScreen<AlbumDetailsVCValues>([](auto values, auto coordinator) {
        return std::make_unique<AlbumDetailsVC>(std::move(values), std::move(coordinator));
    });
    factory.registerScreen<ArtistDetailsVCValues>([](auto values, auto coordinator) {
        return std::make_unique<ArtistDetailsVC>(std::move(values), std::move(coordinator));
    });
    // Static makers are passed as function pointers, so their parameter list has to fit what
    // registerScreen accepts for that values type.
    factory.registerScreen<TopTrendingMusicVideoVCValues>(&TopTrendingMusicVideoVC::make);
    factory.registerScreen<LatestReleaseWatchLaterVCValues>(&LatestReleaseWatchLaterVC::make);
    factory.registerScreen<PodcastHomeVCValues>(&PodcastHomeVC::make);
    factory.registerScreen<FeaturePodcastVCValues>(&FeaturePodcastVC::make);
    factory.registerScreen<PopularPodcastVCValues>(&PopularPodcastVC::make);
    // Podcast audio needs its values as well as the coordinator, so it uses the forwarding form.
    factory.registerScreen<PodcastAudioVCValues>([](auto values, auto coordinator) {
        return std::make_unique<PodcastAudioVC>(std::move(values), std::move(coordinator));
    });
    factory.registerScreen<MyPlaylistDetailsVCValues>(&MyPlaylistDetailsVC::make);
    factory.registerScreen<CreatePlaylistVCValues>(&CreatePlaylistVC::make);
    factory.registerScreen<MyPlaylistVCValues>(&MyPlaylistVC::make);
    factory.registerScreen<PlaylistVCValues>(&PlaylistVC::make);
    factory.registerScreen<MyDownloadVCValues>([](auto values, auto coordinator) {
        return std::make_unique<MyDownloadVC>(std::move(values), std::move(coordinator));
    });
    factory.registerScreen<FavouriteContentVCValues>([](auto values, auto coordinator) {
        return std::make_unique<FavouriteContentVC>(std::move(values), std::move(coordinator));
    });
    // The video player is built by its own make, unlike the music player above, which ignores its
    // values.
    factory.registerScreen<MusicVideoPlayerVCValues>(&MusicVideoPlayerVC::make);
}

}  // namespace varnoli
