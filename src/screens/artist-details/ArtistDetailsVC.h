#pragma once

#include "coordinator/ScreenValues.h"
#include "platform/NotificationCenter.h"
#include "screens/artist-details/ArtistDetailsAdapter.h"
#include "screens/artist-details/ArtistDetailsVM.h"
#include "screens/artist-details/BiographyOverrides.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace varnoli {

class BackSearchBar;
class DetailSongActions;
class MainCoordinator;

namespace ui {
class CollectionView;
}

// An artist's page: header, biography, banner playlist, songs, albums and
// other artists. Plays, follows and shares the artist, offers each song's
// menu and caller tune, and switches to another artist in place.
class ArtistDetailsVC : public ui::ViewController,
                        public ArtistDetailsProtocol,
                        public ArtistDetailsAdapterProtocol {
    Q_OBJECT

public:
    ArtistDetailsVC(ArtistDetailsVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~ArtistDetailsVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<BackSearchBar> navBar;
    QPointer<ui::CollectionView> collectionView;
    std::unique_ptr<ArtistDetailsVM> vm;
    std::unique_ptr<ArtistDetailsAdapter> adapter;
    // Present from the route on.
    ArtistDataModel artistDetails;
    QList<ArtistDataModel> otherArtist;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onSearchPressed();

    void songsLoaded(const QList<SongDataModel>& songs) override;
    void songsChecked(const QList<SongDataModel>& songs) override;
    void biographyLoaded(const QString& biography) override;
    void bioLoadFailed() override;
    void bannerLoaded(const AlbumDataModel& banner) override;
    void bannarLoadFailed() override;
    void albumsLoaded(const QList<AlbumDataModel>& albums) override;
    void onFailed(const QString& error) override;

    void playArtist() override;
    bool toggleArtistFavourite() override;
    void shareArtist(ui::View* sender) override;
    void playSong(const QList<SongDataModel>& songs, int index) override;
    void openMoreMenu(const SongDataModel& song) override;
    void openCallerTune(const std::optional<SongDataModel>& song) override;
    void openAlbum(const AlbumDataModel& album) override;
    // Shows `artist` on this page, the one shown so far joining the others.
    void openArtist(const ArtistDataModel& artist) override;

private:
    // A new view model and list for `artistDetails`, then its loads.
    void setUp();

    std::unique_ptr<DetailSongActions> actions_;
    std::optional<platform::NotificationCenter::Token> playingSongObserver_;
};

}  // namespace varnoli
