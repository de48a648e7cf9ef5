#pragma once

#include "models/ContentProtocol.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One track of a playlist or radio station. Its artist's name is `artist`;
// `artistname` is never in the reply.
struct PlaylistSong {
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
    QString fav;
    std::optional<QString> userPlayListID;
    bool isRBT = false;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("ContentID", &PlaylistSong::contentID),
            json::field("image", &PlaylistSong::image),
            json::field("title", &PlaylistSong::title),
            json::field("ContentType", &PlaylistSong::contentType),
            json::field("PlayUrl", &PlaylistSong::playURL),
            json::field("artist", &PlaylistSong::artist),
            json::field("duration", &PlaylistSong::duration),
            json::field("copyright", &PlaylistSong::copyright),
            json::field("labelname", &PlaylistSong::labelname),
            json::field("releaseDate", &PlaylistSong::releaseDate),
            json::field("fav", &PlaylistSong::fav),
            json::field("AlbumId", &PlaylistSong::albumID),
            json::field("ArtistId", &PlaylistSong::artistID),
            json::field("UserPlayListId", &PlaylistSong::userPlayListID),
        };
    }
};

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
        return std::tuple{
            json::field("status", &PlaylistResponse::status),
            json::field("message", &PlaylistResponse::message),
            json::field("type", &PlaylistResponse::type),
            json::field("fav", &PlaylistResponse::fav),
            json::field("data", &PlaylistResponse::data),
            json::field("image", &PlaylistResponse::image),
            json::field("follow", &PlaylistResponse::follow),
            json::field("isPaid", &PlaylistResponse::isPaid),
            json::field("name", &PlaylistResponse::name),
        };
    }
};

}  // namespace varnoli
