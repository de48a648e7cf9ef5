/*
 * Builds demo catalogue items for the route tests, each setting the id and title that placeholders
 * print, plus a few fixed fields. homeItem adds an image made by unservedImage from the id plus
 * .jpg, album marks content type R, and artist marks type A with the id used for both contentID
 * and artistID. callerTuneLinks fills the three links the caller-tune routes choose from.
 */
#pragma once

#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PivorellResponse.h"
#include "models/feature/PodcastAudioResponse.h"

#include "UnservedImage.h"

namespace varnoli::test {

// Items of the demo catalogue, as routes receive them.

inline PatchModel homeItem(const QString& id, const QString& title) {
    PatchModel item;
    item.contentID = id;
    item.title = title;
    item.image = unservedImage(id + QStringLiteral(".jpg"));
    return item;
}

// Every field is named in declaration order; those given empty braces are value-initialized.
inline AlbumDataModel album(const QString& id, const QString& title) {
    return AlbumDataModel{.playURL = {},
                          .duration = {},
                          .contentID = id,
                          .image = {},
                          .title = title,
                          .contentType = QStringLiteral("R"),
                          .artistname = {},
                          .albumID = {},
                          .artistID = {}};
}

inline ArtistDataModel artist(const QString& id, const QString& name) {
    ArtistDataModel artist;
    artist.contentType = QStringLiteral("A");
    artist.contentID = id;
    artist.artistID = id;
    artist.artistName = name;
    return artist;
}

inline SongDataModel song(const QString& id, const QString& title) {
    SongDataModel song;
    song.contentID = id;
    song.title = title;
    return song;
}

inline VideoDataModel video(const QString& id, const QString& title) {
    VideoDataModel video;
    video.contentID = id;
    video.title = title;
    return video;
}

inline EpisodeModel episode(qint64 id, const QString& name) {
    EpisodeModel episode;
    episode.id = id;
    episode.name = name;
    return episode;
}

// Three distinct links, so a test can tell which one a route picked.
inline DataClass callerTuneLinks() {
    return DataClass{.pwaURL = QStringLiteral("https://tunes.example/home"),
                     .redirectURL = QStringLiteral("https://tunes.example/close"),
                     .pwatopchartURL = QStringLiteral("https://tunes.example/topchart")};
}

}  // namespace varnoli::test
