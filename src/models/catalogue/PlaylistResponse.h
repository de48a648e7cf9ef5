/*
 * Decodes the playlist-content reply: the shared list envelope plus "name", whose data is a list
 * of tracks. Each track uses the whole shared track key set with "artist" as the artist key,
 * followed by "UserPlayListId".
 */
#pragma once

#include "models/ContentProtocol.h"
#include "models/ReplyEnvelopeKeys.h"
#include "models/catalogue/TrackItemKeys.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One track of a playlist or radio station. Its artist's name is `artist`;
// `artistname` is never in the reply.
struct PlaylistSong {
    // The playlist members, trackType, artistname and albumName have no key, so decoding leaves
    // them absent; isRBT stays false.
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
    QString artist;
    QString copyright;
    QString labelname;
    QString releaseDate;
    // A plain text here, where most other items make fav optional, so by the key-group rule each
    // track must carry "fav".
    QString fav;
    std::optional<QString> userPlayListID;
    bool isRBT = false;

    static constexpr auto jsonFields() {
        // Coding order: head keys, "artist", details, album and artist ids, then "UserPlayListId".
        return std::tuple_cat(trackItemFields(json::field("artist", &PlaylistSong::artist)),
                              std::tuple{json::field("UserPlayListId", &PlaylistSong::userPlayListID)});
    }
};

// Fails the build if PlaylistSong stops meeting ContentProtocol.
static_assert(ContentProtocol<PlaylistSong>);

// Reply of both playlist-content requests.
struct PlaylistResponse {
    QString status;
    QString message;
    QString type;
    std::optional<QString> fav;
    QList<PlaylistSong> data;
    QString image;
    std::optional<QString> follow;
    bool isPaid = false;
    std::optional<QString> name;

    static constexpr auto jsonFields() {
        // The shared envelope keys come first and "name" is added last; only name is optional
        // among the plain envelope texts.
        return std::tuple_cat(listEnvelopeFields<PlaylistResponse>(),
                              std::tuple{json::field("name", &PlaylistResponse::name)});
    }
};

}  // namespace varnoli
