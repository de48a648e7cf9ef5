/*
 * Loads the content of an album-page item and reports it to the page through the weak `presenter`.
 * `load` picks the fetch by content type and asks for the artist's albums on its own. Fetched
 * tracks become `SongDataModel`s and go through the caller-tune check before the page sees them.
 * Each reply closure captures either a copy of the view model or just the weak page reference, and
 * does nothing visible once the page is gone.
 */
#include "screens/album-details/AlbumDetailsVM.h"

#include "api/AlbumService.h"
#include "api/ArtisService.h"
#include "api/PlaylistService.h"
#include "common/detail-page/CallerTuneMarks.h"
#include "coordinator/StationSongs.h"
#include "models/ContentType.h"

namespace varnoli {

namespace {

const QString kUnknownError = QStringLiteral("Error");

QList<SongDataModel> albumSongs(const QList<AlbumSong>& tracks) {
    QList<SongDataModel> songs;
    songs.reserve(tracks.size());
    for (const AlbumSong& track : tracks) {
        SongDataModel song = SongDataModel::fromContent(track);
        // When a track has no `artistname`, it falls back to `artist`: a track with only `artist`
        // "X" shows "X".
        song.artistname = track.artistname.value_or(track.artist);
        songs << song;
    }
    return songs;
}

}  // namespace

SongDataModel songFromAlbum(const AlbumDataModel& album) {
    SongDataModel song;
    song.albumID = album.albumID;
    song.artistID = album.artistID;
    song.artistname = album.artistname;
    song.contentID = album.contentID;
    song.image = album.image;
    song.title = album.title;
    song.contentType = album.contentType;
    song.playURL = album.playURL;
    song.duration = album.duration;
    // The item is itself the album, so its own title doubles as the album name.
    song.albumName = album.title;
    return song;
}

AlbumDetailsVM::AlbumDetailsVM(AlbumDetailsProtocol* page, AlbumDataModel item)
    : presenter(page), content(std::move(item)) {}

void AlbumDetailsVM::load() const {
    // The switch runs on the `contentType` string converted to `ContentType`; the header lists
    // "P", "R" and "S".
    switch (ContentType(content.contentType)) {
        case ContentType::p:
            fetchPlaylistContent();
            break;
        case ContentType::r:
            fetchAlbumContent();
            break;
        case ContentType::s: {
            // A single track is shown at once, unmarked. The caller-tune check below shows it a
            // second time, now with its mark.
            const QList<SongDataModel> single{songFromAlbum(content)};
            if (AlbumDetailsProtocol* page = presenter.get()) {
                page->showSongs(single);
            }
            checkCallerTunes(single);
            break;
        }
        default:
            break;
    }
    // This runs for every content type, including the ones the switch ignores, whenever an artist
    // is named.
    if (!content.artistID.isEmpty()) {
        fetchArtistAlbums();
    }
}

// The replies below hold only the page's weak reference, never the view
// model: the page may go while a request runs.
void AlbumDetailsVM::fetchAlbumContent() const {
    APIServiceCore::AlbumService::getAlbumContent(
        content.contentID,
        [vm = *this](std::optional<AlbumSongsResponse> reply, std::optional<QString> error) {
            // With no reply, the page gets the service's error, or "Error" when none came, and no
            // songs are shown.
            if (!reply) {
                if (AlbumDetailsProtocol* page = vm.presenter.get()) {
                    page->onFailed(error.value_or(kUnknownError));
                }
                return;
            }
            // Fetched songs are not shown directly; the page only gets them from the caller-tune
            // check's callback.
            vm.checkCallerTunes(albumSongs(reply->data));
        });
}

void AlbumDetailsVM::fetchPlaylistContent() const {
    APIServiceCore::PlaylistService::getPlaylistContent(
        content.contentID, [vm = *this](std::optional<PlaylistResponse> reply, std::optional<QString> error) {
            if (!reply) {
                if (AlbumDetailsProtocol* page = vm.presenter.get()) {
                    page->onFailed(error.value_or(kUnknownError));
                }
                return;
            }
            // Playlist tracks go through `stationSongs` rather than `albumSongs`.
            vm.checkCallerTunes(stationSongs(reply->data));
        });
}

void AlbumDetailsVM::fetchArtistAlbums() const {
    APIServiceCore::ArtisService::getArtistAlbums(
        content.artistID,
        [presenter = presenter](std::optional<AlbumResponse> reply, std::optional<QString> error) {
            AlbumDetailsProtocol* page = presenter.get();
            if (page == nullptr) {
                return;
            }
            if (reply) {
                // The `AlbumResponse` is handed over wrapped in `std::any`, so the page must
                // `any_cast` it to that exact type.
                page->onSuccess(*reply);
            } else {
                page->onFailed(error.value_or(kUnknownError));
            }
        });
}

void AlbumDetailsVM::checkCallerTunes(QList<SongDataModel> songs) const {
    // The namespace qualifier reaches the free function; inside a member function, an unqualified
    // name would find this member.
    varnoli::checkCallerTunes(std::move(songs),
                              [presenter = presenter](const QList<SongDataModel>& marked, bool) {
                                  if (AlbumDetailsProtocol* page = presenter.get()) {
                                      page->showSongs(marked);
                                  }
                              });
}

}  // namespace varnoli
