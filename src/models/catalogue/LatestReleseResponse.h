/*
 * Decodes the latest-release reply: a status, a message and a list of new items. Each item is read
 * through its own key table, because its head and id keys are spelled differently from the shared
 * track groups; only its detail keys reuse those groups. A compile-time assertion checks that the
 * item meets ContentProtocol.
 */
#pragma once

#include "models/ContentProtocol.h"
#include "models/catalogue/TrackItemKeys.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One newly released item. Unlike the other song replies, its keys are lower
// camel case.
struct LatestSong {
    // The three playlist members, albumName and trackType have no key in jsonFields, so a decoded
    // item leaves them absent.
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    std::optional<QString> albumID;
    std::optional<QString> artistID;
    std::optional<QString> artistname;
    std::optional<QString> albumName;
    std::optional<QString> playURL;
    std::optional<QString> trackType;
    QString contentID;
    QString image;
    QString title;
    QString contentType;
    QString duration;
    QString copyright;
    QString labelname;
    QString releaseDate;
    std::optional<QString> fav;
    // Not coded: it keeps its default of false.
    bool isRBT = false;

    // Only its detail keys are spelled as in the other tracks.
    static constexpr auto jsonFields() {
        // trackHeadFields cannot serve here: this reply spells "contentID", "contentType" and
        // "playUrl" where the shared head has "ContentID", "ContentType" and "PlayUrl". It also
        // spells "albumId"/"artistId" where the shared id group has "AlbumId"/"ArtistId". The
        // coding order is head keys, "artistname", the detail group, then the two ids.
        return std::tuple_cat(
            std::tuple{
                json::field("contentID", &LatestSong::contentID),
                json::field("image", &LatestSong::image),
                json::field("title", &LatestSong::title),
                json::field("contentType", &LatestSong::contentType),
                json::field("playUrl", &LatestSong::playURL),
                json::field("artistname", &LatestSong::artistname),
            },
            trackDetailFields<LatestSong>(),
            std::tuple{
                json::field("albumId", &LatestSong::albumID),
                json::field("artistId", &LatestSong::artistID),
            });
    }
};

// Fails the build if LatestSong stops meeting ContentProtocol.
static_assert(ContentProtocol<LatestSong>);

// Reply of the latest-track request.
struct LatestReleseResponse {
    QString status;
    QString message;
    QList<LatestSong> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &LatestReleseResponse::status),
            json::field("message", &LatestReleseResponse::message),
            json::field("data", &LatestReleseResponse::data),
        };
    }
};

}  // namespace varnoli
