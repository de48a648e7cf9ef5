/*
 * Converts a user-playlist song into the app's song model, with fixed fallbacks for absent texts.
 */
#include "models/catalogue/UserPlaylistResponse.h"

#include "models/SongDataModel.h"

namespace varnoli {

SongDataModel UserPlaylistSongModel::toSongDataModel() const {
    SongDataModel song;
    song.isRBT = false;
    // The song's user-playlist id becomes the song's playlist id, or empty when it is absent.
    song.playListID = userPlayListID.value_or(QString());
    // These are set to empty explicitly, because the reply does not provide them.
    song.playListName = QString();
    song.playListImage = QString();
    song.podcastShowCode = QString();
    song.trackType = QString();
    song.albumName = QString();
    song.albumID = albumID;
    song.artistID = artistID;
    // The reply's "artist" key fills the song's artistname.
    song.artistname = artist.value_or(QString());
    song.contentID = contentID.value_or(QString());
    song.image = image.value_or(QString());
    song.title = title.value_or(QString());
    song.playURL = playURL.value_or(QString());
    song.duration = duration.value_or(QString());
    // Only an absent type falls back to "S"; a present but empty type stays empty.
    song.contentType = contentType.value_or(QStringLiteral("S"));
    return song;
}

}  // namespace varnoli
