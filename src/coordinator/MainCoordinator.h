#pragma once

#include <varnoli/VarnoliLogNotifier.h>

#include "core/RootModel.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnoli {

struct AlbumDataModel;
struct ArtistDataModel;
struct DataClass;
struct EpisodeModel;
struct Patch;
struct PatchModel;
class RBTSubscriptionProtocol;
struct SongDataModel;
struct UserPlaylistModel;
struct VideoDataModel;

namespace ui {
class GradientLayer;
class NavigationController;
class PopupPresentation;
class TabBarController;
}  // namespace ui

// The library's one navigation object. Each entry call makes one on the
// host's navigation controller; every screen it opens holds it and asks it
// for the next screen. Screens are built by the screen factory under their
// class names and pushed on, or presented by, the host's navigation
// controller. The host owns its controllers: a route made after the host
// deleted them does nothing. Made with std::make_shared, as screens share it.
class MainCoordinator : public std::enable_shared_from_this<MainCoordinator> {
public:
    MainCoordinator(ui::NavigationController* navigation, ui::TabBarController* tabs);
    virtual ~MainCoordinator();
    MainCoordinator(const MainCoordinator&) = delete;
    MainCoordinator& operator=(const MainCoordinator&) = delete;

    QPointer<ui::NavigationController> navigationController;
    // Hosts the mini-player bar when the entry call passed one.
    QPointer<ui::TabBarController> tabBar;
    // Where content-code failures are reported; copied from the entry object.
    std::weak_ptr<VarnoliLogNotifier> delegate;

    virtual void gotoHome();
    virtual void gotoPopularAlbumTopTrending(const QString& title, const QList<PatchModel>& data);
    virtual void gotoAlbumDetails(const AlbumDataModel& albumData);
    virtual void gotoPopularArtistBrand(const QString& title, const QList<ArtistDataModel>& dataSource);
    virtual void gotoArtistDetails(const ArtistDataModel& artist, const QList<ArtistDataModel>& otherArtist);
    virtual void gotoPlaylist(const QString& title, const QList<PatchModel>& playlists);
    // Shows the one player in the mini-player bar with `songs`, from `index`.
    // An empty list or an index outside it opens nothing.
    virtual void openMusicPlayer(const QList<SongDataModel>& songs, qint64 index,
                                 const std::optional<RootModel>& root, bool isRadio);
    virtual void gotoPodcastAudio(const AlbumDataModel& album, bool isShow);
    virtual void gotoPodcastAudio(const EpisodeModel& episode, bool isShow);
    virtual void gotoLatestRelease();
    virtual void gotoPopularArtist();
    virtual void gotoMusicVideoPlayer(const QList<VideoDataModel>& videos, qint64 index);
    virtual void gotoTopTrendingMusicVideo(const QString& title, const QList<VideoDataModel>& dataSource);
    // Stops the player and takes its bar away.
    virtual void dismissMusicPlayer();
    virtual void gotoPivorellTopChart(const DataClass& data, bool isFromHome);
    virtual void gotoPivorell(const DataClass& data, bool isFromHome);
    virtual void gotoSearch();
    virtual void gotoFeaturePodcast();
    virtual void gotoMyDownload();
    virtual void gotoCreatePlaylist();
    virtual void gotoMyPlaylist();
    virtual void gotoMyPlaylistDetails(const UserPlaylistModel& playlist,
                                       std::shared_ptr<ui::GradientLayer> gradient);
    virtual void gotoWatchLater();
    virtual void gotoFavourite();
    virtual void gotoRadio();
    // Plays the playlist `id` in the player; a failure, or a playlist
    // without songs, goes to `onError` and opens nothing.
    virtual void openRadio(const QString& id, std::function<void(const QString& error)> onError = {});
    virtual void gotoPodcastHome();
    // Opens the list screen that fits a home section's content kind.
    virtual void gotoPatchDetails(const Patch& with);
    // The caller-tune offer for `song` as a bottom sheet; accepting it tells
    // `page` while that lives. No song, no sheet.
    virtual void gotoRBTSet(const std::optional<SongDataModel>& song, RBTSubscriptionProtocol* page);
    virtual void gotoRBTSubscriptionConfirm(const SongDataModel& song);

    // The back action of every library screen. Leaving the last library
    // screen on the host's stack ends the user's session on the server.
    void pop(bool isAnimation);
    // Stops the player; with a tab bar its bar goes too, otherwise the open
    // player closes back to the bar.
    void stopMusic();
    // The add-to-playlist sheet for an item (any content item, as its song form).
    void gotoAddToPlaylist(const SongDataModel& content);

private:
    // How a route shows its screen.
    enum class Shown {
        push,
        pushHidingBottomBar,
        presentFullScreen,
        presentOverFullScreen,
        presentWithDefaultStyle
    };

    template <class Values>
    void show(Values values, Shown shown);

    // The bar that holds the player: the tab bar's when there is one, else the stack's.
    ui::PopupPresentation* playerBar() const;
};

}  // namespace varnoli
