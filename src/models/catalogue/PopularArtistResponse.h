#pragma once

#include "models/ArtistDataModel.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One popular artist. The reply identifies it by `id` only; the list screen
// fills the three uncoded fields before it converts the item.
struct ArtistModel {
    std::optional<QString> contentType;
    std::optional<QString> contentID;
    std::optional<QString> artistID;
    std::optional<QString> artistName;
    std::optional<QString> image;
    QString id;
    QString follower;
    std::optional<QString> playURL;
    qint64 client = 0;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Id", &ArtistModel::id),
            json::field("ArtistName", &ArtistModel::artistName),
            json::field("Image", &ArtistModel::image),
            json::field("Follower", &ArtistModel::follower),
            json::field("PlayUrl", &ArtistModel::playURL),
            json::field("Client", &ArtistModel::client),
        };
    }
};

static_assert(ArtistProtocol<ArtistModel>);

// Reply of the popular-artists request.
struct PopularArtistResponse {
    QString status;
    QString message;
    QList<ArtistModel> data;
    qint64 total = 0;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &PopularArtistResponse::status),
            json::field("message", &PopularArtistResponse::message),
            json::field("data", &PopularArtistResponse::data),
            json::field("Total", &PopularArtistResponse::total),
        };
    }
};

}  // namespace varnoli
