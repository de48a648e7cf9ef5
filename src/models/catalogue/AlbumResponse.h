#pragma once

#include "models/AlbumDataModel.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

namespace varnoli {

// One album of an artist.
struct AlbumModel {
    QString playURL;
    QString duration;
    QString contentID;
    QString image;
    QString title;
    QString contentType;
    QString artistname;
    QString albumID;
    QString artistID;
    QString copyright;
    QString labelname;
    QString releaseDate;
    QString fav;
    qint64 totalPlay = 0;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("ContentID", &AlbumModel::contentID),
            json::field("image", &AlbumModel::image),
            json::field("title", &AlbumModel::title),
            json::field("ContentType", &AlbumModel::contentType),
            json::field("PlayUrl", &AlbumModel::playURL),
            json::field("artistname", &AlbumModel::artistname),
            json::field("duration", &AlbumModel::duration),
            json::field("copyright", &AlbumModel::copyright),
            json::field("labelname", &AlbumModel::labelname),
            json::field("releaseDate", &AlbumModel::releaseDate),
            json::field("fav", &AlbumModel::fav),
            json::field("AlbumId", &AlbumModel::albumID),
            json::field("ArtistId", &AlbumModel::artistID),
            json::field("TotalPlay", &AlbumModel::totalPlay),
        };
    }
};

static_assert(AlbumProtocol<AlbumModel>);

// Reply of the artist-albums request.
struct AlbumResponse {
    QString status;
    QString message;
    QString type;
    QString fav;
    QList<AlbumModel> data;
    QString image;
    QString follow;
    bool isPaid = false;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &AlbumResponse::status), json::field("message", &AlbumResponse::message),
            json::field("type", &AlbumResponse::type),     json::field("fav", &AlbumResponse::fav),
            json::field("data", &AlbumResponse::data),     json::field("image", &AlbumResponse::image),
            json::field("follow", &AlbumResponse::follow), json::field("isPaid", &AlbumResponse::isPaid),
        };
    }
};

}  // namespace varnoli
