/*
 * Loads an artist page's data as one chain. Each reply handler, on success or failure, starts the
 * next request, so the page hears of the songs, biography, banner and albums in that order. After
 * the songs arrive, a caller-tune check runs beside the chain and reports the marked list on its
 * own. Each handler reaches the page through a weak reference and skips telling it when it is
 * gone. Each request is given the view model as its context. The same file builds the player's
 * root for an artist and toggles the follow state.
 */
#include "screens/artist-details/ArtistDetailsVM.h"

#include "api/ArtisService.h"
#include "common/detail-page/CallerTuneMarks.h"
#include "common/detail-page/DetailSongActions.h"
#include "core/Log.h"

namespace varnoli {

namespace {

// The artist's songs as the page lists them: each one the page artist's.
QList<SongDataModel> artistSongs(const QList<ArtistSong>& tracks, const std::optional<QString>& artistID) {
    // Each track's artistID is overwritten with the page artist's content id, so every listed song
    // points back to this artist.
    QList<SongDataModel> songs;
    songs.reserve(tracks.size());
    for (const ArtistSong& track : tracks) {
        SongDataModel song = SongDataModel::fromContent(track);
        song.artistID = artistID;
        songs << song;
    }
    return songs;
}

// The artist's playlist as the banner tile opens it: a playlist page
// under the artist's name.
AlbumDataModel bannerTile(const ArtistBanarResponse& reply, const ArtistDataModel& artist) {
    AlbumDataModel banner;
    // The banner opens as a playlist: it gets the reply's playlist id and type "P", and the
    // artist's name as its title, or an empty title when there is no name.
    banner.contentID = reply.playListID;
    banner.image = reply.image;
    banner.title = artist.artistName.value_or(QString());
    banner.contentType = QStringLiteral("P");
    return banner;
}

}  // namespace

RootModel artistRoot(const ArtistDataModel& artist) {
    // Example: contentID "c1" gives ("c1", "A"). No contentID but artistID "a9" gives ("a9", "A").
    // Neither gives an empty id.
    return RootModel{artist.contentID.value_or(artist.artistID.value_or(QString())), QStringLiteral("A")};
}

ArtistDetailsVM::ArtistDetailsVM(ArtistDetailsProtocol* page, ArtistDataModel artist)
    : presenter(page), content(std::move(artist)) {}

void ArtistDetailsVM::fetchArtistDetails() {
    fetchArtistSongs();
}

// Each load starts the next once its reply has been handled. Every request
// is tied to this view model: once it is gone, no reply is handled and the
// loads left are never asked.
void ArtistDetailsVM::fetchArtistSongs() {
    // The request is sent even without a content id, as an empty string.
    APIServiceCore::ArtisService::getArtistContent(
        content.contentID.value_or(QString()),
        [this](std::optional<ArtistSongResponse> reply, std::optional<QString> error) {
            if (reply) {
                const QList<SongDataModel> songs = artistSongs(reply->data, content.contentID);
                if (ArtistDetailsProtocol* page = presenter.get()) {
                    page->songsLoaded(songs);
                }
                // The check runs only after a successful songs reply, and even if the page has
                // gone. Its marks arrive later, through songsChecked.
                checkCallerTunes(songs);
            } else if (ArtistDetailsProtocol* page = presenter.get()) {
                page->onFailed(error.value_or(QString()));
            }
            // The biography is fetched whether the songs load succeeded or failed.
            fetchArtistBio();
        },
        this);
}

void ArtistDetailsVM::checkCallerTunes(QList<SongDataModel> songs) {
    varnoli::checkCallerTunes(
        std::move(songs),
        [this](const QList<SongDataModel>& marked, bool answered) {
            // When the check gets no answer, the page is not told and keeps the unmarked list from
            // songsLoaded.
            if (ArtistDetailsProtocol* page = presenter.get(); page != nullptr && answered) {
                page->songsChecked(marked);
            }
        },
        this);
}

void ArtistDetailsVM::fetchArtistBio() {
    // Without an artist name no request is sent. The page is told the biography failed, and the
    // chain goes on to the banner.
    if (!content.artistName) {
        if (ArtistDetailsProtocol* page = presenter.get()) {
            page->bioLoadFailed();
        }
        fetchArtistBanar();
        return;
    }
    APIServiceCore::ArtisService::getArtistBio(
        *content.artistName,
        [this](std::optional<QString> biography, std::optional<QString>) {
            if (ArtistDetailsProtocol* page = presenter.get()) {
                if (biography) {
                    page->biographyLoaded(*biography);
                } else {
                    page->bioLoadFailed();
                }
            }
            fetchArtistBanar();
        },
        this);
}

void ArtistDetailsVM::fetchArtistBanar() {
    // Without a content id the banner request is skipped the same way, and the chain goes on to
    // the albums.
    if (!content.contentID) {
        if (ArtistDetailsProtocol* page = presenter.get()) {
            page->bannarLoadFailed();
        }
        fetchArtistAlbums();
        return;
    }
    APIServiceCore::ArtisService::getArtistPlaylist(
        *content.contentID,
        [this](std::optional<ArtistBanarResponse> reply, std::optional<QString>) {
            if (ArtistDetailsProtocol* page = presenter.get()) {
                if (reply) {
                    page->bannerLoaded(bannerTile(*reply, content));
                } else {
                    page->bannarLoadFailed();
                }
            }
            fetchArtistAlbums();
        },
        this);
}

void ArtistDetailsVM::fetchArtistAlbums() {
    // Albums are the last load, so nothing follows this reply.
    APIServiceCore::ArtisService::getArtistAlbums(
        content.contentID.value_or(QString()),
        [this](std::optional<AlbumResponse> reply, std::optional<QString> error) {
            ArtistDetailsProtocol* page = presenter.get();
            // A gone page stops the handler before the reply is converted.
            if (page == nullptr) {
                return;
            }
            if (!reply) {
                // The fallback text here is "error", while the songs failure falls back to an
                // empty string.
                page->onFailed(error.value_or(QStringLiteral("error")));
                return;
            }
            QList<AlbumDataModel> albums;
            albums.reserve(reply->data.size());
            for (const AlbumModel& album : reply->data) {
                albums << AlbumDataModel::fromAlbum(album);
            }
            page->albumsLoaded(albums);
        },
        this);
}

bool ArtistDetailsVM::toggleFavourite() const {
    // Builds a song-shaped record of the artist for the favourites store, keyed by the content id,
    // or by an empty string when there is none.
    SongDataModel artist;
    artist.artistID = content.artistID;
    artist.artistname = content.artistName;
    artist.contentID = content.contentID.value_or(QString());
    artist.image = content.image.value_or(QString());
    artist.title = content.artistName.value_or(QString());
    artist.contentType = content.contentType.value_or(QStringLiteral("A"));
    // Example: an artist that is not yet followed gives followed = true, is stored as followed,
    // and true is returned.
    const bool followed = !isFavourite(artist.contentID);
    setFavourite(artist, followed);
    return followed;
}

}  // namespace varnoli
