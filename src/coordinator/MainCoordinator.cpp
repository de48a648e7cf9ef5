/*
 * Routes the library's screens. Each goto method packs its arguments into the value struct of one
 * screen and hands it to `show`. `show` asks the screen factory to build that screen with this
 * coordinator as a shared owner, then pushes it or presents it on the host's navigation
 * controller. `shared_from_this` requires the coordinator to be owned by a `shared_ptr` before any
 * route runs. `pop` is the back action, and it ends the server session when the last library
 * screen leaves the stack.
 */
#include "coordinator/MainCoordinator.h"

#include "common/BottomSheetAttributes.h"
#include "coordinator/LibrarySession.h"
#include "coordinator/ScreenFactory.h"
#include "core/Log.h"
#include "models/feature/PivorellResponse.h"
#include "ui/BottomSheet.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

MainCoordinator::MainCoordinator(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigationController(navigation), tabBar(tabs) {}

MainCoordinator::~MainCoordinator() {
    log(LogLevel::info, QStringLiteral("Coordinator deinit"));
}

template <class Values>
void MainCoordinator::show(Values values, Shown shown) {
    // The `QPointer` becomes null once the host deletes its navigation controller, so from then on
    // every route is a no-op.
    if (navigationController == nullptr) {
        return;
    }
    std::unique_ptr<ui::ViewController> screen =
        ScreenFactory::shared().make(std::move(values), shared_from_this());
    switch (shown) {
        case Shown::pushHidingBottomBar:
            screen->setHidesBottomBarWhenPushed(true);
            // After the bottom bar is hidden, the screen is pushed exactly like a plain push.
            [[fallthrough]];
        case Shown::push:
            // The navigation controller takes ownership of the pushed screen. The return skips the
            // present path below.
            navigationController->pushViewController(screen.release(), true);
            return;
        case Shown::presentFullScreen:
            screen->setModalPresentationStyle(ui::ViewController::PresentationStyle::FullScreen);
            break;
        case Shown::presentOverFullScreen:
            screen->setModalPresentationStyle(ui::ViewController::PresentationStyle::OverFullScreen);
            break;
        case Shown::presentWithDefaultStyle:
            break;
    }
    // Only the three present styles reach this line. `presentWithDefaultStyle` leaves the screen's
    // own presentation style unchanged.
    navigationController->present(screen.get(), true);
    // Refused while something else is presented, as the platform does: then nobody took it.
    if (screen->presentingViewController() != nullptr) {
        // Ownership is released only when the screen was actually presented. Otherwise the
        // `unique_ptr` deletes it when `show` returns.
        screen.release();
    }
}

void MainCoordinator::gotoHome() {
    show(HomeVCValues{}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoPopularAlbumTopTrending(const QString& title, const QList<PatchModel>& data) {
    QList<AlbumDataModel> albums;
    // Each section item is converted through `PatchModel::toAlbumDataModel`, keeping the order of
    // `data`.
    std::ranges::transform(data, std::back_inserter(albums), &PatchModel::toAlbumDataModel);
    show(PopularAlbumTopTrendingVCValues{.titleString = title, .dataSource = albums},
         Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoAlbumDetails(const AlbumDataModel& albumData) {
    show(AlbumDetailsVCValues{.albumData = albumData}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoPopularArtistBrand(const QString& title, const QList<ArtistDataModel>& dataSource) {
    show(PopularArtistBrandVCValues{.titleString = title, .dataSource = dataSource},
         Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoArtistDetails(const ArtistDataModel& artist,
                                        const QList<ArtistDataModel>& otherArtist) {
    show(ArtistDetailsVCValues{.artistDetails = artist, .otherArtist = otherArtist},
         Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoPlaylist(const QString& title, const QList<PatchModel>& playlists) {
    show(PlaylistVCValues{.titleString = title, .playlists = playlists}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoPodcastAudio(const AlbumDataModel& album, bool isShow) {
    // The album form is converted into an episode and handled by the episode overload.
    gotoPodcastAudio(EpisodeModel::fromAlbum(album), isShow);
}

void MainCoordinator::gotoPodcastAudio(const EpisodeModel& episode, bool isShow) {
    show(PodcastAudioVCValues{.episode = episode, .isShow = isShow}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoLatestRelease() {
    show(LatestReleaseWatchLaterVCValues{.isWatchLater = false}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoPopularArtist() {
    show(PopularArtistBrandVCValues{}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoMusicVideoPlayer(const QList<VideoDataModel>& videos, qint64 index) {
    show(MusicVideoPlayerVCValues{.videos = videos, .index = index}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoTopTrendingMusicVideo(const QString& title,
                                                const QList<VideoDataModel>& dataSource) {
    show(TopTrendingMusicVideoVCValues{.titleString = title, .dataSource = dataSource},
         Shown::pushHidingBottomBar);
}

// The two web routes differ only in which URL goes in as `pwaUrl`. Both present full screen.
void MainCoordinator::gotoPivorellTopChart(const DataClass& data, bool isFromHome) {
    show(
        WebViewVCValues{
            .pwaUrl = data.pwatopchartURL, .redirectUrl = data.redirectURL, .isFromHome = isFromHome},
        Shown::presentFullScreen);
}

void MainCoordinator::gotoPivorell(const DataClass& data, bool isFromHome) {
    show(WebViewVCValues{.pwaUrl = data.pwaURL, .redirectUrl = data.redirectURL, .isFromHome = isFromHome},
         Shown::presentFullScreen);
}

void MainCoordinator::gotoSearch() {
    show(SearchVCValues{}, Shown::push);
}

void MainCoordinator::gotoFeaturePodcast() {
    show(FeaturePodcastVCValues{}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoMyDownload() {
    show(MyDownloadVCValues{}, Shown::push);
}

void MainCoordinator::gotoCreatePlaylist() {
    // The create and add-to-playlist routes share one screen: `isCreate` and the presence of
    // `content` tell its two uses apart.
    show(CreatePlaylistVCValues{.isCreate = true, .content = std::nullopt}, Shown::presentOverFullScreen);
}

void MainCoordinator::gotoMyPlaylist() {
    show(MyPlaylistVCValues{}, Shown::push);
}

void MainCoordinator::gotoMyPlaylistDetails(const UserPlaylistModel& playlist,
                                            std::shared_ptr<ui::GradientLayer> gradient) {
    show(MyPlaylistDetailsVCValues{.playlistData = playlist, .gradientLayer = std::move(gradient)},
         Shown::push);
}

void MainCoordinator::gotoWatchLater() {
    show(LatestReleaseWatchLaterVCValues{.isWatchLater = true}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoFavourite() {
    show(FavouriteContentVCValues{}, Shown::push);
}

void MainCoordinator::gotoRadio() {
    show(RadioVCValues{}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoPodcastHome() {
    show(PodcastHomeVCValues{}, Shown::pushHidingBottomBar);
}

void MainCoordinator::gotoRBTSet(const std::optional<SongDataModel>& song, RBTSubscriptionProtocol* page) {
    // Without a song nothing is built, so no sheet appears.
    if (!song) {
        return;
    }
    std::unique_ptr<ui::ViewController> sheet =
        ScreenFactory::shared().make(RBTSetVCValues{.song = song, .delegate = page}, shared_from_this());
    // The sheet is handed to the bottom-sheet presenter rather than the navigation controller, and
    // its height comes from `RBTSetVCValues::sheetHeight`.
    ui::BottomSheetPresenter::current().display(sheet.release(),
                                                bottomSheetAttributes(RBTSetVCValues::sheetHeight));
}

void MainCoordinator::gotoRBTSubscriptionConfirm(const SongDataModel& song) {
    show(RBTSubscriptionConfirmValues{.song = song}, Shown::push);
}

void MainCoordinator::gotoAddToPlaylist(const SongDataModel& content) {
    show(CreatePlaylistVCValues{.isCreate = false, .content = content}, Shown::presentWithDefaultStyle);
}

void MainCoordinator::pop(bool isAnimation) {
    if (navigationController == nullptr) {
        return;
    }
    // The pop happens first, so the check below sees the stack as it is after the pop.
    navigationController->popViewController(isAnimation);
    if (hasLibraryScreen(*navigationController)) {
        log(LogLevel::info, QStringLiteral("Inside ZR_SDK"));
        return;
    }
    log(LogLevel::info, QStringLiteral("Out of ZR_SDK"));
    // Reached only when no library screen remains, so the session-end report is sent when the last
    // one leaves.
    reportSessionEnd();
}

}  // namespace varnoli
