#pragma once

#include "models/ContentProtocol.h"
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
    qint64 totalPlay = 0;
    bool isRBT = false;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("ContentID", &ArtistSong::contentID),
            json::field("image", &ArtistSong::image),
            json::field("title", &ArtistSong::title),
            json::field("ContentType", &ArtistSong::contentType),
            json::field("PlayUrl", &ArtistSong::playURL),
            json::field("artistname", &ArtistSong::artistname),
            json::field("duration", &ArtistSong::duration),
            json::field("copyright", &ArtistSong::copyright),
            json::field("labelname", &ArtistSong::labelname),
            json::field("releaseDate", &ArtistSong::releaseDate),
            json::field("fav", &ArtistSong::fav),
            json::field("AlbumId", &ArtistSong::albumID),
            json::field("ArtistId", &ArtistSong::artistID),
            json::field("TotalPlay", &ArtistSong::totalPlay),
            json::field("AlbumName", &ArtistSong::albumName),
        };
    }
};

static_assert(ContentProtocol<ArtistSong>);

// Reply of the artist-content request: the artist's header and songs.
struct ArtistSongResponse {
    QString status;
    QString message;
    QList<ArtistSong> data;
    qint64 total = 0;
    QString type;
    QString fav;
    QString image;
    QString follow;
    QString monthlyListener;
    QString name;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &ArtistSongResponse::status),
            json::field("message", &ArtistSongResponse::message),
            json::field("data", &ArtistSongResponse::data),
            json::field("total", &ArtistSongResponse::total),
            json::field("type", &ArtistSongResponse::type),
            json::field("fav", &ArtistSongResponse::fav),
            json::field("image", &ArtistSongResponse::image),
            json::field("follow", &ArtistSongResponse::follow),
            json::field("name", &ArtistSongResponse::name),
            json::field("MonthlyListener", &ArtistSongResponse::monthlyListener),
        };
    }
};

}  // namespace varnoli
