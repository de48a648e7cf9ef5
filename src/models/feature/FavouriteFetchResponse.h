#pragma once

#include "models/ContentItemKeys.h"
#include "models/ContentProtocol.h"
#include "models/ReplyEnvelopeKeys.h"
#include "models/SongDataModel.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One favourite of the user, as the favourites sync receives it.
struct FavouriteResponseModel {
    std::optional<QString> artistname;  // not in the reply; the item's artist is `artist`
    QString title;
    QString contentType;
    QString duration;
    QString contentID;
    QString image;
    std::optional<QString> imageWeb;
    std::optional<QString> playURL;
    QString fav;
    std::optional<QString> banner;
    std::optional<QString> newBanner;
    qint64 playCount = 0;
    std::optional<QString> type;
    bool isPaid = false;
    bool seekable = false;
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
    qint64 clientValue = 0;
    bool isRBT = false;

    // The song to store: the item's content texts, with the first non-empty
    // of `artistname` and `artist` as the artist's name.
    SongDataModel toSongDataModel() const;

    static constexpr auto jsonFields() { return contentItemFields<FavouriteResponseModel>(); }
};

static_assert(ContentProtocol<FavouriteResponseModel>);

// Reply of the favourites fetch for one content type.
struct FavouriteFetchResponse {
    QString status;
    QString message;
    QString type;
    std::optional<QString> fav;
    QList<FavouriteResponseModel> data;
    std::optional<QString> image;
    std::optional<QString> follow;
    bool isPaid = false;

    static constexpr auto jsonFields() { return listEnvelopeFields<FavouriteFetchResponse>(); }
};

}  // namespace varnoli
