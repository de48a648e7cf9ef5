#pragma once

#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"
#include "models/feature/PodcastAudioResponse.h"
#include "platform/json/Codec.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <tuple>

namespace varnoli::test {

// The sample reply body tests/fixtures/<name>.json.
QByteArray fixture(const char* name);

template <class T>
T decodeFixture(const char* name) {
    auto decoded = json::decode<T>(fixture(name));
    if (!decoded) {
        ADD_FAILURE() << name << ": " << decoded.error().description().toStdString();
        return T{};
    }
    return *std::move(decoded);
}

// Every field in declaration order, so whole items compare in one assertion.
inline auto fields(const SongDataModel& s) {
    return std::tie(s.isRBT, s.playListID, s.playListName, s.playListImage, s.podcastShowCode, s.trackType,
                    s.albumID, s.artistID, s.artistname, s.albumName, s.contentID, s.image, s.title,
                    s.contentType, s.playURL, s.duration);
}

inline auto fields(const VideoDataModel& v) {
    return std::tie(v.playListID, v.playListName, v.playListImage, v.contentID, v.albumID, v.artistID,
                    v.artistname, v.albumName, v.image, v.title, v.contentType, v.trackType, v.duration,
                    v.artist, v.type, v.playURL, v.isRBT);
}

inline auto fields(const AlbumDataModel& a) {
    return std::tie(a.playURL, a.duration, a.contentID, a.image, a.title, a.contentType, a.artistname,
                    a.albumID, a.artistID);
}

inline auto fields(const ArtistDataModel& a) {
    return std::tie(a.contentType, a.contentID, a.artistID, a.artistName, a.image);
}

inline auto fields(const EpisodeModel& e) {
    return std::tuple(e.id, e.showID, e.code, e.name, e.imageURL, e.details, e.contentType, e.fav, e.sort,
                      e.isPaid, e.isCommentPaid, e.trackList.size());
}

}  // namespace varnoli::test
