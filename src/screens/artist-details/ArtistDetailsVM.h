#pragma once

#include "base/WeakRef.h"
#include "core/RootModel.h"
#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"

#include <QList>
#include <QObject>

namespace varnoli {

// How the player names what an artist page plays: the artist's content id,
// or its artist id when it has none, as an artist.
RootModel artistRoot(const ArtistDataModel& artist);

// What the artist page's view model tells its page, in the order the loads
// answer: songs, biography, banner, albums. The caller-tune marks of the
// songs come whenever their check answers.
class ArtistDetailsProtocol : public virtual WeakTarget {
public:
    virtual void songsLoaded(const QList<SongDataModel>& songs) = 0;
    virtual void songsChecked(const QList<SongDataModel>& songs) = 0;
    virtual void biographyLoaded(const QString& biography) = 0;
    virtual void bioLoadFailed() = 0;
    // The artist's playlist as the banner tile opens it.
    virtual void bannerLoaded(const AlbumDataModel& banner) = 0;
    virtual void bannarLoadFailed() = 0;
    virtual void albumsLoaded(const QList<AlbumDataModel>& albums) = 0;
    // A failed songs or albums load.
    virtual void onFailed(const QString& error) = 0;
};

// The artist page's requests: the artist's songs, biography, banner
// playlist and albums, each asked only once the one before has answered,
// with the caller-tune check of the songs beside them. Nothing is asked or
// told once the view model is gone, so a page that switched to another
// artist hears only of the current one.
class ArtistDetailsVM : public QObject {
    Q_OBJECT

public:
    ArtistDetailsVM(ArtistDetailsProtocol* presenter, ArtistDataModel content);

    WeakRef<ArtistDetailsProtocol> presenter;
    const ArtistDataModel content;

    void fetchArtistDetails();
    // Follows or unfollows the artist; whether it is followed afterwards.
    bool toggleFavourite() const;

private:
    void fetchArtistSongs();
    void fetchArtistBio();
    void fetchArtistBanar();
    void fetchArtistAlbums();
    void checkCallerTunes(QList<SongDataModel> songs);
};

}  // namespace varnoli
