#pragma once

// The four conversions of any content item into the app's item models, used
// by the menus and actions that act on whatever row was tapped.

#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/ContentProtocol.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"

namespace varnoli {

SongDataModel toSongDataModel(const ContentProtocol auto& item) {
    return SongDataModel::fromContent(item);
}

VideoDataModel toVideoDataModel(const ContentProtocol auto& item) {
    return VideoDataModel::fromContent(item);
}

// The album the item belongs to. An item with no album gives an empty
// identifier; one whose album identifier is empty stands for its own album.
AlbumDataModel toAlbumDataModel(const ContentProtocol auto& item) {
    AlbumDataModel album;
    if (item.albumID) {
        album.contentID = item.albumID->isEmpty() ? item.contentID : *item.albumID;
    }
    album.image = item.image;
    album.title = item.albumName.value_or(item.title);
    album.contentType = item.contentType;
    album.artistname = item.artistname.value_or(QString());
    album.albumID = item.albumID.value_or(QString());
    album.artistID = item.artistID.value_or(QString());
    return album;
}

// The item's artist. The content type and image stay the item's own; callers
// set the artist code when they need it.
ArtistDataModel toArtistDataModel(const ContentProtocol auto& item) {
    ArtistDataModel artist;
    artist.contentType = item.contentType;
    artist.contentID = item.artistID;
    artist.artistID = item.artistID;
    artist.artistName = item.artistname;
    artist.image = item.image;
    return artist;
}

}  // namespace varnoli
