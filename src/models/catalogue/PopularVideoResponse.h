#pragma once

#include "models/ContentItemKeys.h"
#include "models/VideoDataModel.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One music video as the service describes it.
struct VideoModel {
    QString contentID;
    QString image;
    std::optional<QString> imageWeb;
    QString title;
    QString contentType;
    QString playURL;
    QString duration;
    QString fav;
    QString banner;
    QString newBanner;
    qint64 playCount = 0;
    QString type;
    bool isPaid = false;
    bool seekable = false;
    QString trackType;
    QString artistID;
    QString artist;
    std::optional<QString> artistImage;
    QString albumID;
    std::optional<QString> albumName;
    std::optional<QString> albumImage;
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    std::optional<QString> createDate;
    std::optional<QString> rootID;
    std::optional<QString> rootType;
    std::optional<QString> teaserURL;
    std::optional<QString> follower;
    qint64 clientValue = 0;

    // The app's video item. Its shown artist is the `fav` text when the
    // artist text is a bare whole number, the artist text otherwise.
    VideoDataModel toVideoDataModel() const;

    static constexpr auto jsonFields() { return contentItemFields<VideoModel>(); }
};

// Reply of the latest-video request.
struct PopularVideoResponse {
    QString status;
    QString message;
    QList<VideoModel> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &PopularVideoResponse::status),
            json::field("message", &PopularVideoResponse::message),
            json::field("data", &PopularVideoResponse::data),
        };
    }
};

}  // namespace varnoli
