// The stub's demo catalogue, walked through the library's own requests: every
// id a reply hands out opens a page that matches it.
#include "api/AlbumService.h"
#include "api/ArtisService.h"
#include "api/Home.h"
#include "api/PatchDetails.h"
#include "api/PlaylistService.h"
#include "api/PodcastAudio.h"
#include "api/Radio.h"
#include "api/Search.h"
#include "api/Track.h"

#include "CatalogueApiTest.h"

namespace varnoli {
namespace {

using test::replyOf;

// Walks the stub's demo catalogue through the library's own requests. Each helper opens one page
// by id and checks it against what the listing that handed out the id claimed. An `ASSERT` inside
// a helper returns from that helper only, and the calling test goes on.
class DemoCatalogueTest : public test::CatalogueApiTest {
protected:
    // The title is checked only when a caller supplies one. Every song must carry the album's own
    // id and a non-empty play URL.
    static void expectAlbumOpens(const QString& id, const std::optional<QString>& title = std::nullopt) {
        const auto album = replyOf<AlbumSongsResponse>(
            [&](auto done) { APIServiceCore::AlbumService::getAlbumContent(id, done); });
        ASSERT_TRUE(album.has_value()) << id.toStdString();
        if (title) {
            EXPECT_EQ(album->albumName, title) << id.toStdString();
        }
        EXPECT_FALSE(album->data.isEmpty()) << id.toStdString();
        for (const AlbumSong& song : album->data) {
            EXPECT_EQ(song.albumID, id);
            EXPECT_TRUE(song.playURL && !song.playURL->isEmpty()) << song.contentID.toStdString();
        }
    }

    // Descends two levels: the artist's content must match the name, then each of the artist's
    // albums is opened with its listed title.
    static void expectArtistOpens(const QString& id, const QString& name) {
        const auto artist = replyOf<ArtistSongResponse>(
            [&](auto done) { APIServiceCore::ArtisService::getArtistContent(id, done); });
        ASSERT_TRUE(artist.has_value()) << id.toStdString();
        EXPECT_EQ(artist->name, name);
        EXPECT_FALSE(artist->data.isEmpty()) << id.toStdString();
        const auto albums = replyOf<AlbumResponse>(
            [&](auto done) { APIServiceCore::ArtisService::getArtistAlbums(id, done); });
        ASSERT_TRUE(albums.has_value()) << id.toStdString();
        EXPECT_FALSE(albums->data.isEmpty()) << id.toStdString();
        for (const AlbumModel& album : albums->data) {
            expectAlbumOpens(album.albumID, album.title);
        }
    }

    // Only the name and a non-empty song list are checked.
    static void expectPlaylistOpens(const QString& id, const QString& name) {
        const auto playlist = replyOf<PlaylistResponse>(
            [&](auto done) { APIServiceCore::PlaylistService::getPlaylistContent(id, done); });
        ASSERT_TRUE(playlist.has_value()) << id.toStdString();
        EXPECT_EQ(playlist->name, name);
        EXPECT_FALSE(playlist->data.isEmpty()) << id.toStdString();
    }

    // The title is compared as an optional, so a tile without a title expects a track without one.
    static void expectTrackOpens(const QString& id, const std::optional<QString>& title) {
        const auto track =
            replyOf<TrackResponse>([&](auto done) { APIServiceCore::Track::getSingleTrack(id, done); });
        ASSERT_TRUE(track.has_value()) << id.toStdString();
        EXPECT_EQ(track->data.title, title);
    }
};

// Each home section on page 1 must reopen under its code with the same name. Its tiles are then
// dispatched on content type: album, artist, playlist, song (the track and then its album), or a
// podcast show inside a podcast section. Tiles of any other kind are not checked.
TEST_F(DemoCatalogueTest, EveryHomeTileOpensItsPage) {
    const auto home =
        replyOf<HomeResponse>([](auto done) { APIServiceCore::Home::getHomeContentV2(1, done); });
    ASSERT_TRUE(home.has_value());
    for (const Patch& section : home->data) {
        const auto same = replyOf<Patch>(
            [&](auto done) { APIServiceCore::PatchDetails::getPatchDetails(section.code, done); });
        ASSERT_TRUE(same.has_value()) << section.code.toStdString();
        EXPECT_EQ(same->name, section.name);

        for (const PatchModel& tile : section.data) {
            const QString kind = tile.contentType.value_or(QString());
            const QString id = tile.contentID.value_or(QString());
            if (kind == u"R") {
                // An album tile falls back to its content id when it has no album id; artist tiles
                // below do the same with the artist id.
                expectAlbumOpens(tile.albumID.value_or(id), tile.title.value_or(QString()));
            } else if (kind == u"A") {
                expectArtistOpens(tile.artistID.value_or(id), tile.title.value_or(QString()));
            } else if (kind == u"P") {
                expectPlaylistOpens(id, tile.title.value_or(QString()));
            } else if (kind == u"S") {
                expectTrackOpens(id, tile.title);
                expectAlbumOpens(tile.albumID.value_or(QString()), tile.albumName.value_or(QString()));
            } else if (kind.startsWith(u"PD") && section.contentType == u"PS") {
                const auto show = replyOf<PodcastAudioResponse>(
                    [&](auto done) { APIServiceCore::PodcastAudio::getPodcast(kind.mid(2), done); });
                ASSERT_TRUE(show.has_value()) << kind.toStdString();
                EXPECT_EQ(show->data.name, tile.title);
            }
        }
    }
}

TEST_F(DemoCatalogueTest, EveryPopularArtistAndRadioStationOpens) {
    const auto popular = replyOf<PopularArtistResponse>(
        [](auto done) { APIServiceCore::ArtisService::getPopularArtist(done); });
    ASSERT_TRUE(popular.has_value());
    for (const ArtistModel& artist : popular->data) {
        expectArtistOpens(artist.id, artist.artistName.value_or(QString()));
        // A missing banner is a normal answer (see the artist-without-a-playlist test), so artists
        // without one are skipped. Any banner present must open the one demo playlist with this
        // fixed name.
        const auto banner = replyOf<ArtistBanarResponse>(
            [&](auto done) { APIServiceCore::ArtisService::getArtistPlaylist(artist.id, done); });
        if (banner) {
            expectPlaylistOpens(banner->playListID, QStringLiteral("Nila Rahman Essentials"));
        }
    }

    const auto radio = replyOf<RadioResponse>([](auto done) { APIServiceCore::Radio::getRadioData(done); });
    ASSERT_TRUE(radio.has_value());
    // Radio stations are opened as playlists and must match their listed names.
    for (const RadioPlaylist& station : radio->data) {
        expectPlaylistOpens(station.playListID.value_or(QString()), station.playListName.value_or(QString()));
    }
}

TEST_F(DemoCatalogueTest, ListedSongsOpenTheirAlbums) {
    const auto latest =
        replyOf<LatestReleseResponse>([](auto done) { APIServiceCore::Home::getLatestTrack(done); });
    ASSERT_TRUE(latest.has_value());
    for (const LatestSong& song : latest->data) {
        // Latest songs are opened as single tracks with their listed titles.
        expectTrackOpens(song.contentID, song.title);
    }
    const auto trending = replyOf<TopTrendingResponse>(
        [](auto done) { APIServiceCore::Search::getTopTrending(ContentType::s, done); });
    ASSERT_TRUE(trending && trending->data);
    for (const TopTrendingModel& song : *trending->data) {
        // Trending songs pass no title, so only each album's songs are checked.
        expectAlbumOpens(song.albumID.value_or(QString()));
    }
}

TEST_F(DemoCatalogueTest, SearchHitsOpenTheirPages) {
    const auto found = replyOf<SearchResponse>(
        [](auto done) { APIServiceCore::Search::getSearch(QStringLiteral("a"), done); });
    // The query "a" is expected to reach hits in several sections of the demo catalogue.
    ASSERT_TRUE(found && found->data);
    // `hits` returns an empty list when a section or its data is absent, so the loops below simply
    // skip missing sections.
    const auto hits = [](const std::optional<SearchModel>& section) {
        return section && section->data ? *section->data : QList<SearchContent>();
    };
    // The artist section alone is pinned to a count; the track section only has to be non-empty,
    // and the other sections may be empty.
    EXPECT_EQ(hits(found->data->artist).size(), 6);
    for (const SearchContent& artist : hits(found->data->artist)) {
        expectArtistOpens(artist.contentID, artist.title);
    }
    for (const SearchContent& album : hits(found->data->album)) {
        expectAlbumOpens(album.contentID, album.title);
    }
    EXPECT_FALSE(hits(found->data->track).isEmpty());
    for (const SearchContent& track : hits(found->data->track)) {
        expectTrackOpens(track.contentID, track.title);
    }
    for (const SearchContent& show : hits(found->data->podcastShow)) {
        const auto podcast = replyOf<PodcastAudioResponse>(
            [&](auto done) { APIServiceCore::PodcastAudio::getPodcast(show.contentType.mid(2), done); });
        ASSERT_TRUE(podcast.has_value());
        EXPECT_EQ(podcast->data.name, show.title);
    }
    for (const SearchContent& episode : hits(found->data->podcastEpisode)) {
        const auto podcast = replyOf<PodcastAudioResponse>([&](auto done) {
            APIServiceCore::PodcastAudio::getPodcastEpisode(episode.contentID, episode.contentType.mid(2),
                                                            done);
        });
        ASSERT_TRUE(podcast.has_value());
        // Asking for one episode of a show must return exactly that episode, named as the hit was.
        ASSERT_EQ(podcast->data.episodeList.size(), 1);
        EXPECT_EQ(podcast->data.episodeList.front().name, episode.title);
    }
}

}  // namespace
}  // namespace varnoli
