/*
 * Shared test helpers for the search tests: a coordinator that logs each route as a line of text
 * and keeps the last items it received, plus builders for search hits and typed sections. The
 * tests read `routes` in order to check which screen each tap opened. They also inspect
 * `lastSongs`, `lastVideos` or `lastItem` to check what data was handed over. `hit` and `section`
 * produce the minimal content the search adapters need to build rows.
 */
#pragma once

#include "coordinator/MainCoordinator.h"
#include "models/feature/PodcastAudioResponse.h"

#include "UnservedImage.h"

#include <QStringList>

#include <any>

namespace varnoli::test {

// Records the routes the search page takes, as "route: detail" lines, and
// keeps the last items handed over.
class RecordingCoordinator : public MainCoordinator {
public:
    // Neither dependency is supplied; every route the search tests use is overridden here to
    // record instead of navigate.
    RecordingCoordinator() : MainCoordinator(nullptr, nullptr) {}

    void openMusicPlayer(const QList<SongDataModel>& songs, qint64 index,
                         const std::optional<RootModel>& root, bool isRadio) override {
        // Root and radio suffixes appear only when set. For example, index 1 of two songs with a
        // root in radio mode logs "player: 1 of 2 root radio".
        routes << QStringLiteral("player: %1 of %2%3%4")
                      .arg(index)
                      .arg(songs.size())
                      .arg(root ? QStringLiteral(" root") : QString())
                      .arg(isRadio ? QStringLiteral(" radio") : QString());
        lastSongs = songs;
    }
    void gotoMusicVideoPlayer(const QList<VideoDataModel>& videos, qint64 index) override {
        routes << QStringLiteral("video player: %1 of %2").arg(index).arg(videos.size());
        lastVideos = videos;
    }
    void gotoArtistDetails(const ArtistDataModel& artist, const QList<ArtistDataModel>& others) override {
        // A missing artist id prints as an empty string rather than failing.
        routes << QStringLiteral("artist: %1, %2 others")
                      .arg(artist.artistID.value_or(QString()))
                      .arg(others.size());
        lastItem = artist;
    }
    void gotoAlbumDetails(const AlbumDataModel& album) override {
        routes << QStringLiteral("album: ") + album.albumID;
        lastItem = album;
    }
    void gotoPodcastAudio(const EpisodeModel& episode, bool isShow) override {
        routes << QStringLiteral("podcast: %1%2")
                      .arg(episode.id)
                      .arg(isShow ? QStringLiteral(" show") : QString());
        lastItem = episode;
    }
    void gotoPopularArtist() override { routes << QStringLiteral("popular artists"); }
    void gotoTopTrendingMusicVideo(const QString& title, const QList<VideoDataModel>& videos) override {
        routes << QStringLiteral("video list: %1, %2 videos").arg(title).arg(videos.size());
    }

    QStringList routes;
    QList<SongDataModel> lastSongs;
    QList<VideoDataModel> lastVideos;
    // Holds whichever artist, album or episode was opened last, as its own type; tests recover it
    // with `std::any_cast`.
    std::any lastItem;
};

// A hit with the texts every hit has, named after `id`.
inline SearchContent hit(const QString& id, const QString& contentType) {
    // Every text field is derived from `id`, so for example `hit("7", "S")` is titled "Title 7".
    // The duration is always "03:10", and the content type is independent of the section a hit is
    // put in.
    SearchContent item;
    item.contentID = id;
    item.image = unservedImage(id + QStringLiteral(".jpg"));
    item.title = QStringLiteral("Title ") + id;
    item.contentType = contentType;
    item.duration = QStringLiteral("03:10");
    return item;
}

// The section type and the hits' content types are set separately; tests mix them to show which
// one a code path reads.
inline SearchModel section(const QString& type, QList<SearchContent> hits) {
    SearchModel model;
    model.type = type;
    model.data = std::move(hits);
    return model;
}

}  // namespace varnoli::test
