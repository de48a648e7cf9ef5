/*
 * Decodes the keyword-search reply. Its optional data object holds one optional section per
 * content kind. Each section has a status, a message, a type code and an optional list of hits,
 * all read through the shared content-item keys. sections() flattens the seven sections into a
 * fixed-order array, so callers can walk them by position. An absent section stays in that array
 * as an empty optional rather than being dropped.
 */
#pragma once

#include "models/ContentItemKeys.h"
#include "models/ContentProtocol.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace varnoli {

// One search hit.
struct SearchContent {
    // Only these five identity texts and isRBT are non-optional; every other hit member may be
    // absent.
    QString contentID;
    std::optional<QString> artistname;  // not in the reply; the hit's artist is `artist`
    QString image;
    QString title;
    QString contentType;
    QString duration;
    std::optional<QString> imageWeb;
    std::optional<QString> playURL;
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
    bool isRBT = false;

    static constexpr auto jsonFields() { return contentItemFields<SearchContent>(); }
};

// Fails the build if SearchContent stops meeting ContentProtocol.
static_assert(ContentProtocol<SearchContent>);

// One result section; `type` is its content-type code.
struct SearchModel {
    std::optional<QString> status;
    std::optional<QString> message;
    std::optional<QString> type;
    // Optional, so a section can lack a list altogether, which is distinct from an empty list.
    std::optional<QList<SearchContent>> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &SearchModel::status),
            json::field("message", &SearchModel::message),
            json::field("type", &SearchModel::type),
            json::field("data", &SearchModel::data),
        };
    }
};

// Holds one section per content kind, each read from a capitalised key of the reply's data object.
struct SearchData {
    std::optional<SearchModel> artist;
    std::optional<SearchModel> album;
    std::optional<SearchModel> track;
    std::optional<SearchModel> video;
    std::optional<SearchModel> podcastShow;
    std::optional<SearchModel> podcastEpisode;
    std::optional<SearchModel> podcastTrack;

    // The seven sections in fixed order, an absent one as an absent entry, so
    // a position always means the same kind of content.
    std::array<std::optional<SearchModel>, 7> sections() const {
        // Each entry is copied from its member in the order the members are declared. For example,
        // index 3 is always video, even when the artist and album sections are missing.
        return {artist, album, track, video, podcastShow, podcastEpisode, podcastTrack};
    }

    static constexpr auto jsonFields() {
        // These section keys are capitalised, unlike the lower-case keys inside each section.
        return std::tuple{
            json::field("Artist", &SearchData::artist),
            json::field("Album", &SearchData::album),
            json::field("Track", &SearchData::track),
            json::field("Video", &SearchData::video),
            json::field("PodcastShow", &SearchData::podcastShow),
            json::field("PodcastEpisode", &SearchData::podcastEpisode),
            json::field("PodcastTrack", &SearchData::podcastTrack),
        };
    }
};

// Reply of the keyword search.
struct SearchResponse {
    std::optional<QString> status;
    std::optional<QString> message;
    // Absent when the reply has no data object; callers must check it before calling sections().
    std::optional<SearchData> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &SearchResponse::status),
            json::field("message", &SearchResponse::message),
            json::field("data", &SearchResponse::data),
        };
    }
};

}  // namespace varnoli
