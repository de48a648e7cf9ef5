/*
 * Decodes the artist-content reply: a paged envelope of the artist's songs, with the artist's name
 * and monthly listener count added after it. Each song uses the shared track item keys with its
 * artist under "artistname", plus a play total and an album name. Each song also meets
 * ContentProtocol, so the generic conversions take it.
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

// One song of an artist.
struct ArtistSong {
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    std::optional<QString> trackType;
    std::optional<QString> albumID;
    std::optional<QString> artistID;
    std::optional<QString> artistname;
    std::optional<QString> albumName;
    QString contentID;
    QString image;
    QString title;
    QString contentType;
    std::optional<QString> playURL;
    QString duration;
    QString copyright;
    QString labelname;
    QString releaseDate;
    QString fav;
    // TotalPlay is the only numeric member of a song.
    qint64 totalPlay = 0;
    bool isRBT = false;

    static constexpr auto jsonFields() {
        return std::tuple_cat(trackItemFields(json::field("artistname", &ArtistSong::artistname)),
                              std::tuple{json::field("TotalPlay", &ArtistSong::totalPlay),
                                         json::field("AlbumName", &ArtistSong::albumName)});
    }
};

// A song whose members stop matching ContentProtocol stops the build.
static_assert(ContentProtocol<ArtistSong>);

// Reply of the artist-content request: the artist's header and songs.
struct ArtistSongResponse {
    QString status;
    QString message;
    QList<ArtistSong> data;
    // total decodes as an integer, unlike the other envelope members.
    qint64 total = 0;
    QString type;
    QString fav;
    QString image;
    QString follow;
    // The listener count arrives as text, not as a number.
    QString monthlyListener;
    QString name;

    static constexpr auto jsonFields() {
        return std::tuple_cat(pagedEnvelopeFields<ArtistSongResponse>(),
                              std::tuple{
                                  json::field("name", &ArtistSongResponse::name),
                                  json::field("MonthlyListener", &ArtistSongResponse::monthlyListener),
                              });
    }
};

}  // namespace varnoli
