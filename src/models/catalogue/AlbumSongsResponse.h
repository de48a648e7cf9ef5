/*
 * Decodes the album replies: an envelope whose data holds album tracks, followed by four album
 * details. A track meets ContentProtocol, so the generic conversions take it directly. The reply
 * builds the album item for the page itself.
 */
#pragma once

#include "models/AlbumDataModel.h"
#include "models/ContentProtocol.h"
#include "models/ReplyEnvelopeKeys.h"
#include "models/catalogue/TrackItemKeys.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One track of an album.
struct AlbumSong {
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    std::optional<QString> trackType;
    QString contentID;
    std::optional<QString> albumID;
    std::optional<QString> artistID;
    std::optional<QString> artistname;
    std::optional<QString> albumName;
    QString image;
    QString title;
    QString contentType;
    std::optional<QString> playURL;
    QString duration;
    // artist is a plain text read under its own key, apart from the optional artistname.
    QString artist;
    QString copyright;
    QString labelname;
    std::optional<QString> releaseDate;
    QString fav;
    // isRBT is required by ContentProtocol and starts false.
    bool isRBT = false;

    // Its ids come artist first, and `artistname` after them.
    static constexpr auto jsonFields() {
        return std::tuple_cat(trackHeadFields<AlbumSong>(),
                              std::tuple{json::field("artist", &AlbumSong::artist)},
                              trackDetailFields<AlbumSong>(),
                              std::tuple{
                                  json::field("ArtistId", &AlbumSong::artistID),
                                  json::field("AlbumId", &AlbumSong::albumID),
                                  json::field("artistname", &AlbumSong::artistname),
                              });
    }
};

// A member whose name or type drifts from what ContentProtocol requires stops the build.
static_assert(ContentProtocol<AlbumSong>);

// Reply of both album requests: the tracks and the album's own details.
struct AlbumSongsResponse {
    QString status;
    QString message;
    QString type;
    // Unlike the artist-albums envelope, every member after type is optional here, while status,
    // message and type stay plain texts.
    std::optional<QString> fav;
    QList<AlbumSong> data;
    std::optional<QString> image;
    std::optional<QString> follow;
    std::optional<bool> isPaid;
    std::optional<QString> albumName;
    std::optional<QString> artistName;
    std::optional<QString> artistId;
    std::optional<QString> albumImage;

    // The album item that opens this album's page under `contentID`.
    AlbumDataModel toAlbumDataModel(const QString& contentID) const;

    static constexpr auto jsonFields() {
        // The four album details come after the list envelope in key order. Their keys start
        // lower-case, unlike the track keys.
        return std::tuple_cat(listEnvelopeFields<AlbumSongsResponse>(),
                              std::tuple{
                                  json::field("albumName", &AlbumSongsResponse::albumName),
                                  json::field("artistName", &AlbumSongsResponse::artistName),
                                  json::field("artistId", &AlbumSongsResponse::artistId),
                                  json::field("albumImage", &AlbumSongsResponse::albumImage),
                              });
    }
};

}  // namespace varnoli
