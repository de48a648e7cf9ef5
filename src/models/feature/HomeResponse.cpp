/*
 * Converts a home-screen tile into the album, artist or video item that the chosen screen needs.
 * Absent optional texts become empty strings where the target member is plain, and are assigned as
 * they are otherwise.
 */
#include "models/feature/HomeResponse.h"

namespace varnoli {

AlbumDataModel PatchModel::toAlbumDataModel() const {
    AlbumDataModel album;
    album.playURL = playURL.value_or(QString());
    album.duration = duration.value_or(QString());
    album.contentID = contentID.value_or(QString());
    // The tile's image is always present, so it needs no fallback.
    album.image = image;
    album.title = title.value_or(QString());
    album.contentType = contentType.value_or(QString());
    // The tile's "artist" text becomes the album's artistname.
    album.artistname = artist.value_or(QString());
    album.albumID = albumID.value_or(QString());
    album.artistID = artistID.value_or(QString());
    return album;
}

ArtistDataModel PatchModel::toArtistDataModel() const {
    ArtistDataModel item;
    // Always "A", whatever content type the tile itself carries.
    item.contentType = QStringLiteral("A");
    item.contentID = contentID;
    item.artistID = artistID;
    item.artistName = artist;
    item.image = image;
    return item;
}

// Unlike VideoModel's conversion, the shown artist is always the raw artist text, with no number
// check.
VideoDataModel PatchModel::toVideoDataModel() const {
    VideoDataModel video;
    video.contentID = contentID.value_or(QString());
    video.albumID = albumID;
    video.artistID = artistID;
    video.artistname = artist;
    video.albumName = albumName;
    video.image = image;
    // An absent title, content type or duration becomes an empty text.
    video.title = title.value_or(QString());
    video.contentType = contentType.value_or(QString());
    video.duration = duration.value_or(QString());
    video.artist = artist;
    video.type = type;
    video.playURL = playURL;
    return video;
}

}  // namespace varnoli
