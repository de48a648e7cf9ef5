/*
 * Decodes the top-trending reply: the shared list envelope with every member optional, holding
 * items read through the whole track key set. Each item uses "artistname" as the artist key and
 * ends with "TotalStream".
 */
#pragma once

#include "models/ContentProtocol.h"
#include "models/ReplyEnvelopeKeys.h"
#include "models/catalogue/TrackItemKeys.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One trending item.
struct TopTrendingModel {
    // Only contentID, image, title, contentType and duration are plain texts, so by the key-group
    // rule these are the only keys an item must carry.
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    QString contentID;
    std::optional<QString> albumName;
    QString image;
    QString title;
    QString contentType;
    std::optional<QString> trackType;
    QString duration;
    std::optional<QString> playURL;
    std::optional<QString> artistname;
    std::optional<QString> copyright;
    std::optional<QString> labelname;
    std::optional<QString> releaseDate;
    std::optional<QString> fav;
    std::optional<QString> albumID;
    std::optional<QString> artistID;
    // Kept as text as the reply gives it; it is not parsed as a number.
    std::optional<QString> totalStream;
    // Not coded: it stays false.
    bool isRBT = false;

    static constexpr auto jsonFields() {
        // Coding order: head keys, "artistname", details, album and artist ids, then
        // "TotalStream".
        return std::tuple_cat(trackItemFields(json::field("artistname", &TopTrendingModel::artistname)),
                              std::tuple{json::field("TotalStream", &TopTrendingModel::totalStream)});
    }
};

// Fails the build if TopTrendingModel stops meeting ContentProtocol.
static_assert(ContentProtocol<TopTrendingModel>);

// Reply of the top-trending request. An absent `data` is not an empty list.
struct TopTrendingResponse {
    // Unlike the playlist reply, every envelope member here is optional, isPaid included.
    std::optional<QString> status;
    std::optional<QString> message;
    std::optional<QString> type;
    std::optional<QString> fav;
    std::optional<QList<TopTrendingModel>> data;
    std::optional<QString> image;
    std::optional<QString> follow;
    std::optional<bool> isPaid;

    static constexpr auto jsonFields() { return listEnvelopeFields<TopTrendingResponse>(); }
};

}  // namespace varnoli
