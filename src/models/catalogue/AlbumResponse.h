/*
 * Decodes the artist-albums reply: a list envelope whose data holds album entries. Each entry uses
 * the shared track item keys, names its artist under "artistname", and adds a play total.
 */
#pragma once

#include "models/AlbumDataModel.h"
#include "models/ReplyEnvelopeKeys.h"
#include "models/catalogue/TrackItemKeys.h"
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
    // TotalPlay decodes into a 64-bit integer, unlike the text members.
    qint64 totalPlay = 0;

    static constexpr auto jsonFields() {
        return std::tuple_cat(trackItemFields(json::field("artistname", &AlbumModel::artistname)),
                              std::tuple{json::field("TotalPlay", &AlbumModel::totalPlay)});
    }
};

// A member whose name or type drifts from what AlbumProtocol requires stops the build.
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
    // isPaid is a plain boolean here, while the other envelope members are plain texts.
    bool isPaid = false;

    static constexpr auto jsonFields() { return listEnvelopeFields<AlbumResponse>(); }
};

}  // namespace varnoli
