#pragma once

#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One song of a user playlist. Not a content item: its artist is `artist`.
struct UserPlaylistSongModel {
    std::optional<QString> contentID;
    std::optional<QString> image;
    std::optional<QString> title;
    std::optional<QString> contentType;
    std::optional<QString> playURL;
    std::optional<QString> artist;
    std::optional<QString> duration;
    std::optional<QString> copyright;
    std::optional<QString> labelname;
    std::optional<QString> releaseDate;
    std::optional<QString> fav;
    std::optional<QString> albumID;
    std::optional<QString> artistID;
    std::optional<QString> userPlayListID;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("ContentID", &UserPlaylistSongModel::contentID),
            json::field("image", &UserPlaylistSongModel::image),
            json::field("title", &UserPlaylistSongModel::title),
            json::field("ContentType", &UserPlaylistSongModel::contentType),
            json::field("PlayUrl", &UserPlaylistSongModel::playURL),
            json::field("artist", &UserPlaylistSongModel::artist),
            json::field("duration", &UserPlaylistSongModel::duration),
            json::field("copyright", &UserPlaylistSongModel::copyright),
            json::field("labelname", &UserPlaylistSongModel::labelname),
            json::field("releaseDate", &UserPlaylistSongModel::releaseDate),
            json::field("fav", &UserPlaylistSongModel::fav),
            json::field("AlbumId", &UserPlaylistSongModel::albumID),
            json::field("ArtistId", &UserPlaylistSongModel::artistID),
            json::field("UserPlayListId", &UserPlaylistSongModel::userPlayListID),
        };
    }
};

// One of the user's own playlists; its songs sit under "Data".
struct UserPlaylistModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QList<UserPlaylistSongModel>> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("id", &UserPlaylistModel::id),
            json::field("name", &UserPlaylistModel::name),
            json::field("Data", &UserPlaylistModel::data),
        };
    }
};

// Reply of the user-playlists request.
struct UserPlaylistResponse {
    std::optional<QString> status;
    std::optional<QString> message;
    std::optional<QString> type;
    std::optional<QString> fav;
    std::optional<QList<UserPlaylistModel>> data;
    std::optional<QString> image;
    std::optional<QString> follow;
    std::optional<bool> isPaid;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &UserPlaylistResponse::status),
            json::field("message", &UserPlaylistResponse::message),
            json::field("type", &UserPlaylistResponse::type),
            json::field("fav", &UserPlaylistResponse::fav),
            json::field("data", &UserPlaylistResponse::data),
            json::field("image", &UserPlaylistResponse::image),
            json::field("follow", &UserPlaylistResponse::follow),
            json::field("isPaid", &UserPlaylistResponse::isPaid),
        };
    }
};

}  // namespace varnoli
