/*
 * Decodes the artist-playlist reply: a flat set of eight text keys with no data list.
 */
#pragma once

#include "platform/json/Codec.h"

#include <QString>

namespace varnoli {

// Reply of the artist-playlist request: the artist's own playlist tile.
struct ArtistBanarResponse {
    QString status;
    QString message;
    QString type;
    QString fav;
    QString image;
    QString follow;
    QString playListID;
    QString playListImage;

    // The keys are listed directly and not through a shared envelope, because the playlist id and
    // image sit at the top level. Every member is a plain text, so each key is required.
    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &ArtistBanarResponse::status),
            json::field("message", &ArtistBanarResponse::message),
            json::field("type", &ArtistBanarResponse::type),
            json::field("fav", &ArtistBanarResponse::fav),
            json::field("image", &ArtistBanarResponse::image),
            json::field("follow", &ArtistBanarResponse::follow),
            json::field("PlayListId", &ArtistBanarResponse::playListID),
            json::field("PlayListImage", &ArtistBanarResponse::playListImage),
        };
    }
};

}  // namespace varnoli
