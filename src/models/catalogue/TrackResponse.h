/*
 * Decodes the single-track reply: the shared envelope, whose data is one track object rather than
 * a list.
 */
#pragma once

#include "models/ReplyEnvelopeKeys.h"
#include "models/catalogue/TrackItemKeys.h"
#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// One track fetched by identifier.
struct TrackModel {
    // Every track member is a plain text, so by the key-group rule each key of the whole track set
    // is required.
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
        return trackItemFields(json::field("artistname", &TrackModel::artistname));
    }
};

// Reply of the single-track request.
struct TrackResponse {
    QString status;
    QString message;
    QString type;
    std::optional<QString> fav;
    // A single object, not a list, read through the same envelope key table as the list replies.
    TrackModel data;
    std::optional<QString> image;
    std::optional<QString> follow;
    bool isPaid = false;

    static constexpr auto jsonFields() { return listEnvelopeFields<TrackResponse>(); }
};

}  // namespace varnoli
