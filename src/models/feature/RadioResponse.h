/*
 * Decodes the radio reply: a list of stations, each a content item coded by the shared
 * content-item keys, with an optional banner beside the list. A compile-time check ties the
 * station type to the content protocol.
 */
#pragma once

#include "models/ContentItemKeys.h"
#include "models/ContentProtocol.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One radio station: a playlist the radio screen plays from its first track.
struct RadioPlaylist {
    std::optional<QString> artistname;  // not in the reply
    QString contentID;
    QString image;
    std::optional<QString> imageWeb;
    QString title;
    QString contentType;
    std::optional<QString> playURL;
    QString duration;
    QString fav;
    QString banner;
    QString newBanner;
    qint64 playCount = 0;
    QString type;
    bool isPaid = false;
    bool seekable = false;
    std::optional<QString> trackType;
    std::optional<QString> artistID;
    std::optional<QString> artist;
    std::optional<QString> artistImage;
    std::optional<QString> albumID;
    std::optional<QString> albumName;
    std::optional<QString> albumImage;
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    std::optional<QString> createDate;
    std::optional<QString> rootID;
    QString rootType;
    QString teaserURL;
    std::optional<QString> follower;
    qint64 clientValue = 0;
    bool isRBT = false;

    // The shared key list names members such as `contentID`, `playListID` and `teaserURL`, so
    // renaming any of them here stops this from compiling.
    static constexpr auto jsonFields() { return contentItemFields<RadioPlaylist>(); }
};

// Fails the build if `RadioPlaylist` no longer meets `ContentProtocol`, so a member change
// surfaces here rather than where stations are used generically.
static_assert(ContentProtocol<RadioPlaylist>);

// Reply of the radio request.
struct RadioResponse {
    QString status;
    QString message;
    QList<RadioPlaylist> data;
    std::optional<QString> banner;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &RadioResponse::status),
            json::field("message", &RadioResponse::message),
            json::field("data", &RadioResponse::data),
            json::field("banner", &RadioResponse::banner),
        };
    }
};

}  // namespace varnoli
