#pragma once

#include "models/ReplyEnvelopeKeys.h"
#include "models/catalogue/TrackItemKeys.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

struct SongDataModel;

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

    // The song as a row and the player show it: absent texts become empty,
    // a missing type is a song's.
    SongDataModel toSongDataModel() const;

    static constexpr auto jsonFields() {
        return std::tuple_cat(
            trackItemFields(json::field("artist", &UserPlaylistSongModel::artist)),
            std::tuple{json::field("UserPlayListId", &UserPlaylistSongModel::userPlayListID)});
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

    static constexpr auto jsonFields() { return listEnvelopeFields<UserPlaylistResponse>(); }
};

}  // namespace varnoli
