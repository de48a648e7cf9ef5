#include "models/feature/HomeResponse.h"

namespace varnoli {

AlbumDataModel PatchModel::toAlbumDataModel() const {
    AlbumDataModel album;
    album.playURL = playURL.value_or(QString());
    album.duration = duration.value_or(QString());
    album.contentID = contentID.value_or(QString());
    album.image = image;
    album.title = title.value_or(QString());
    album.contentType = contentType.value_or(QString());
    album.artistname = artist.value_or(QString());
    album.albumID = albumID.value_or(QString());
    album.artistID = artistID.value_or(QString());
    return album;
}

ArtistDataModel PatchModel::toArtistDataModel() const {
    ArtistDataModel item;
    item.contentType = QStringLiteral("A");
    item.contentID = contentID;
    item.artistID = artistID;
    item.artistName = artist;
    item.image = image;
    return item;
}

}  // namespace varnoli
