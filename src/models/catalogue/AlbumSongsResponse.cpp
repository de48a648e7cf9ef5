#include "models/catalogue/AlbumSongsResponse.h"

namespace varnoli {

// The album image comes from `albumImage` only; the reply's `image` is another
// picture. The album identifier stays empty: `contentID` names the album.
AlbumDataModel AlbumSongsResponse::toAlbumDataModel(const QString& contentID) const {
    AlbumDataModel album;
    album.contentID = contentID;
    album.image = albumImage.value_or(QString());
    album.title = albumName.value_or(QString());
    album.contentType = type;
    album.artistname = artistName.value_or(QString());
    album.artistID = artistId.value_or(QString());
    return album;
}

}  // namespace varnoli
