#pragma once

#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/ContentCodesJson.h"
#include "models/ContentItemKeys.h"
#include "models/ReplyEnvelopeKeys.h"
#include "models/VideoDataModel.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One item of a home section. Only its image is sure to be there.
struct PatchModel {
    std::optional<QString> contentID;
    QString image;
    std::optional<QString> imageWeb;
    std::optional<QString> title;
    std::optional<QString> contentType;
    std::optional<QString> playURL;
    std::optional<QString> duration;
    std::optional<QString> fav;
    std::optional<QString> banner;
    std::optional<QString> newBanner;
    std::optional<qint64> playCount;
    std::optional<QString> type;
    std::optional<bool> isPaid;
    std::optional<bool> seekable;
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
    std::optional<QString> rootType;
    std::optional<QString> teaserURL;
    std::optional<QString> follower;
    std::optional<qint64> clientValue;
    // The code of the section a tapped artist tile came from, for the
    // patch-click report; set by the home list, never coded.
    std::optional<QString> patchCode;

    // The album or playlist page of the item; absent texts become empty.
    AlbumDataModel toAlbumDataModel() const;
    // The artist page of the item; absent values stay absent.
    ArtistDataModel toArtistDataModel() const;
    // The item as a video of a video row or list; absent texts become empty.
    VideoDataModel toVideoDataModel() const;

    static constexpr auto jsonFields() { return contentItemFields<PatchModel>(); }
};

// One home section, laid out by its design.
struct Patch {
    qint64 sort = 0;
    qint64 total = 0;
    QString name;
    QString code;
    QString contentType;
    Design design;
    QList<PatchModel> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Sort", &Patch::sort),
            json::field("Total", &Patch::total),
            json::field("Name", &Patch::name),
            json::field("Code", &Patch::code),
            json::field("ContentType", &Patch::contentType),
            json::field("Design", &Patch::design),
            json::field("Data", &Patch::data),
        };
    }
};

// One page of the home feed.
struct HomeResponse {
    QString status;
    QString message;
    QList<Patch> data;
    qint64 total = 0;
    std::optional<QString> type;
    std::optional<QString> fav;
    std::optional<QString> image;
    std::optional<QString> follow;
    std::optional<QString> monthlyListener;

    static constexpr auto jsonFields() {
        return std::tuple_cat(pagedEnvelopeFields<HomeResponse>(),
                              std::tuple{json::field("MonthlyListener", &HomeResponse::monthlyListener)});
    }
};

}  // namespace varnoli
