#pragma once

#include "common/detail-page/DetailPageVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/artist-details/ArtistDetailsAdapter.h"
#include "screens/artist-details/ArtistDetailsVM.h"

#include <memory>

namespace varnoli {

// An artist's page: header, biography, banner playlist, songs, albums and
// other artists. Plays, follows and shares the artist, offers each song's
// menu and caller tune, and switches to another artist in place.
class ArtistDetailsVC : public DetailPageVC,
                        public ArtistDetailsProtocol,
                        public ArtistDetailsAdapterProtocol {
    Q_OBJECT

public:
    ArtistDetailsVC(ArtistDetailsVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~ArtistDetailsVC() override;

    std::unique_ptr<ArtistDetailsVM> vm;
    std::unique_ptr<ArtistDetailsAdapter> adapter;
    // Present from the route on.
    ArtistDataModel artistDetails;
    QList<ArtistDataModel> otherArtist;

    void viewDidLoad() override;

    void songsLoaded(const QList<SongDataModel>& songs) override;
    void songsChecked(const QList<SongDataModel>& songs) override;
    void biographyLoaded(const QString& biography) override;
    void bioLoadFailed() override;
    void bannerLoaded(const AlbumDataModel& banner) override;
    void bannarLoadFailed() override;
    void albumsLoaded(const QList<AlbumDataModel>& albums) override;
    void onFailed(const QString& error) override;

    void playFromHeader() override;
    bool toggleFavourite() override;
    void shareContent() override;
    void playSong(const QList<SongDataModel>& songs, int index) override;
    // Shows `artist` on this page, the one shown so far joining the others.
    void openArtist(const ArtistDataModel& artist) override;

protected:
    RootModel playerRoot() const override { return artistRoot(artistDetails); }
    QList<SongDataModel> songs() const override;
    int songSection() const override { return ArtistDetailsAdapter::songs; }

private:
    // A new view model and list for `artistDetails`, then its loads.
    void setUp();
};

}  // namespace varnoli
