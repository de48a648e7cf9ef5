#pragma once

#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// One track fetched by identifier.
struct TrackModel {
    QString contentID;
    QString image;
    QString title;
    QString contentType;
    QString playURL;
    QString artistname;
    QString duration;
    QString copyright;
    QString labelname;
    QString releaseDate;
    QString fav;
    QString albumID;
    QString artistID;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("ContentID", &TrackModel::contentID),
            json::field("image", &TrackModel::image),
            json::field("title", &TrackModel::title),
            json::field("ContentType", &TrackModel::contentType),
            json::field("PlayUrl", &TrackModel::playURL),
            json::field("artistname", &TrackModel::artistname),
            json::field("duration", &TrackModel::duration),
            json::field("copyright", &TrackModel::copyright),
            json::field("labelname", &TrackModel::labelname),
            json::field("releaseDate", &TrackModel::releaseDate),
            json::field("fav", &TrackModel::fav),
            json::field("AlbumId", &TrackModel::albumID),
            json::field("ArtistId", &TrackModel::artistID),
        };
    }
};

// Reply of the single-track request.
struct TrackResponse {
    QString status;
    QString message;
    QString type;
    std::optional<QString> fav;
    TrackModel data;
    std::optional<QString> image;
    std::optional<QString> follow;
    bool isPaid = false;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &TrackResponse::status), json::field("message", &TrackResponse::message),
            json::field("type", &TrackResponse::type),     json::field("fav", &TrackResponse::fav),
            json::field("data", &TrackResponse::data),     json::field("image", &TrackResponse::image),
            json::field("follow", &TrackResponse::follow), json::field("isPaid", &TrackResponse::isPaid),
        };
    }
};

}  // namespace varnoli
