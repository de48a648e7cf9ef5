// Sample bodies decode into the right members, and the reply rules that a
// plain encode-decode round trip cannot show: tolerant designs, uncoded
// members that ignore keys of their name, absent against empty lists.
#include "ModelTestSupport.h"

#include "models/ContentConversions.h"
#include "models/catalogue/AlbumResponse.h"
#include "models/catalogue/AlbumSongsResponse.h"
#include "models/catalogue/ArtistSongResponse.h"
#include "models/catalogue/ArtistSummaryModel.h"
#include "models/catalogue/LatestReleseResponse.h"
#include "models/catalogue/PlayURLResponse.h"
#include "models/catalogue/PlaylistResponse.h"
#include "models/catalogue/PopularArtistResponse.h"
#include "models/catalogue/PopularVideoResponse.h"
#include "models/catalogue/SearchResponse.h"
#include "models/catalogue/TopTrendingResponse.h"
#include "models/catalogue/TrackResponse.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "models/feature/FavouriteFetchResponse.h"
#include "models/feature/FeaturePodcastResponse.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PatchResponse.h"
#include "models/feature/PivorellResponse.h"
#include "models/feature/PodcastHomeResponse.h"
#include "models/feature/RBTResponse.h"
#include "models/feature/RBTSetResponse.h"
#include "models/feature/RadioResponse.h"

#include <nlohmann/json.hpp>

namespace varnoli {
namespace {

using Json = nlohmann::ordered_json;
using test::decodeFixture;
using test::HasFieldsOf;

// The sample body with one value set (or added) at a JSON pointer.
template <class T>
std::expected<T, json::DecodeError> decodeWith(const char* name, const char* pointer, const Json& value) {
    // The sample body is parsed into an ordered JSON tree, so the re-dumped body keeps the
    // fixture's key order and differs only at the one pointer changed below.
    const QByteArray body = test::fixture(name);
    Json changed = Json::parse(body.begin(), body.end());
    // Assigning through a json_pointer replaces a value that is already there, or adds the key
    // when the object lacks it. This is how tests add keys the fixture does not carry.
    changed[Json::json_pointer(pointer)] = value;
    // The decode result is handed back as an std::expected, so each caller checks it with
    // ASSERT_TRUE before reading members. A body that fails to decode shows up there rather than
    // in a member comparison.
    return json::decode<T>(QByteArray::fromStdString(changed.dump()));
}

// The home sample holds nine sections, one per design. The reply's own total of 18 is a separate
// key, not the count of sections.
TEST(HomeFeed, SectionsAndItemsDecodeIntoTheirMembers) {
    const auto home = decodeFixture<HomeResponse>("HomeResponse");
    ASSERT_EQ(home.data.size(), 9);
    QList<Design::Case> designs;
    // Collecting each section's design into one list lets a single comparison check the whole
    // order and print it all on a mismatch.
    for (const Patch& section : home.data) {
        designs.append(section.design);
    }
    EXPECT_EQ(designs, (QList<Design::Case>{Design::release, Design::artist, Design::track, Design::playlist,
                                            Design::video, Design::podcastShow, Design::podcastLive,
                                            Design::pivorell, Design::discover}));
    EXPECT_EQ(home.total, 18);

    // Index 2 is the third section, which the design list above gives as the track design.
    const Patch& trending = home.data[2];
    EXPECT_EQ(std::tuple(trending.sort, trending.total, trending.name, trending.code, trending.contentType),
              std::tuple(qint64{3}, qint64{4}, QString("Trending Songs"), QString("PT1003"), QString("S")));
    const PatchModel& item = trending.data[0];
    EXPECT_EQ(item.contentID, "71001");
    EXPECT_EQ(item.banner, "https://cdn.varnoli.example/images/banner/71001.jpg");
    EXPECT_EQ(item.newBanner, "https://cdn.varnoli.example/images/banner/new/71001.jpg");
    // Members that are optional are compared against optional-wrapped values, so a missing key
    // fails the match instead of reading as zero or false.
    EXPECT_EQ(std::tuple(item.playCount, item.isPaid, item.seekable, item.clientValue),
              std::tuple(std::optional<qint64>(48210), std::optional(false), std::optional(true),
                         std::optional<qint64>(2)));
    EXPECT_EQ(std::tuple(item.artistID, item.albumID, item.rootID, item.playListID),
              std::tuple(std::optional<QString>("3101"), std::optional<QString>("5101"),
                         std::optional<QString>("6101"), std::optional<QString>("6101")));
    // A key the item does not carry stays nullopt; the decoder fills in no default.
    EXPECT_EQ(item.patchCode, std::nullopt);
    // Index 7 is the pivorell section in the design order checked above.
    EXPECT_EQ(home.data[7].data[0].contentID,
              std::nullopt);  // a banner tile carries only its image and title
}

TEST(HomeFeed, AnUnknownDesignTextReadsAsUnknown) {
    // A design text outside the known set still decodes; only the design member falls back to
    // unknown.
    const auto home = decodeWith<HomeResponse>("HomeResponse", "/data/0/Design", "Banner");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->data[0].design, Design::unknown);

    // Even the lowercase text of a known case reads as unknown here. The section's four items
    // still decode, so an unknown design drops nothing else.
    const auto patch = decodeWith<PatchResponse>("PatchResponse", "/data/Design", "track");
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->data.design, Design::unknown);
    EXPECT_EQ(patch->data.data.size(), 4);
}

TEST(HomeFeed, AnItemAsksOnlyForItsImage) {
    // The first item is swapped for an object holding only an image. Decoding still succeeds,
    // which shows every other item member tolerates absence.
    const auto home = decodeWith<HomeResponse>("HomeResponse", "/data/0/Data/0", Json{{"image", "i.jpg"}});
    ASSERT_TRUE(home);
    const PatchModel& item = home->data[0].data[0];
    EXPECT_EQ(item.image, "i.jpg");
    EXPECT_EQ(std::tuple(item.contentID, item.title, item.contentType, item.patchCode),
              std::tuple(std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

TEST(Search, SectionsComeInFixedOrderWithAbsentOnesKept) {
    const auto search = decodeFixture<SearchResponse>("SearchResponse");
    ASSERT_TRUE(search.data);
    // sections() yields seven slots in a fixed order, each checked below against its type code: A,
    // R, S, V, PS, PE, PT.
    const auto sections = search.data->sections();
    const QStringList types{"A", "R", "S", "V", "PS", "PE", "PT"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(sections[i]) << i;
        EXPECT_EQ(sections[i]->type, types[i]);
    }
    // The last section is present with an empty list. This is distinct from a section whose list
    // is absent.
    EXPECT_TRUE(sections[6]->data && sections[6]->data->isEmpty());

    // Replacing the whole data object with just an empty Track object leaves the other six
    // sections absent.
    const auto onlyTracks =
        decodeWith<SearchResponse>("SearchResponse", "/data", Json{{"Track", Json::object()}});
    ASSERT_TRUE(onlyTracks);
    const auto partial = onlyTracks->data->sections();
    for (int i = 0; i < 7; ++i) {
        // Absent sections still hold their slots as nullopt, so the indexes of the fixed order do
        // not shift. Only slot 2, the track section, is present.
        EXPECT_EQ(partial[i].has_value(), i == 2) << i;
    }
    // The Track object has no data key, so its list reads as absent (nullopt) rather than as an
    // empty list.
    EXPECT_EQ(partial[2]->data, std::nullopt);
}

TEST(Search, AHitsArtistIsItsArtistKeyNeverAnArtistnameKey) {
    // An artistname key is added to the first track hit to show that the decoder leaves that
    // member alone.
    const auto search =
        decodeWith<SearchResponse>("SearchResponse", "/data/Track/data/0/artistname", "Someone");
    ASSERT_TRUE(search);
    const SearchContent& hit = search->data->track->data->at(0);
    EXPECT_EQ(hit.contentID, "73002");
    EXPECT_EQ(hit.artist, "Arif Shams");
    // The added artistname key is ignored: the member stays nullopt, and the hit's artist text
    // comes from the artist key alone.
    EXPECT_EQ(hit.artistname, std::nullopt);
    EXPECT_FALSE(hit.isRBT);
    EXPECT_EQ(std::tuple(hit.playCount, hit.clientValue, hit.teaserURL),
              std::tuple(std::optional<qint64>(48210), std::optional<qint64>(2),
                         std::optional<QString>("music/teaser/73002.mp3")));
}

TEST(CatalogueReplies, DecodeIntoTheirMembers) {
    const auto track = decodeFixture<TrackResponse>("TrackResponse");
    EXPECT_EQ(std::tuple(track.data.contentID, track.data.albumID, track.data.artistID, track.data.labelname),
              std::tuple(QString("71001"), QString("5101"), QString("3101"), QString("Riverbank Records")));

    const auto stream = decodeFixture<PlayURLResponse>("PlayURLResponse");
    // Only the stream prefix is checked, so the rest of the URL in the sample is free to vary.
    EXPECT_TRUE(stream.playURL && stream.playURL->startsWith("https://stream.varnoli.example/"));
    EXPECT_EQ(stream.message, "Success");

    const auto albums = decodeFixture<AlbumResponse>("AlbumResponse");
    ASSERT_EQ(albums.data.size(), 2);
    EXPECT_EQ(std::tuple(albums.data[1].contentID, albums.data[1].albumID, albums.data[1].artistID,
                         albums.data[1].totalPlay),
              std::tuple(QString("5105"), QString("5105"), QString("3101"), qint64{96411}));

    const auto album = decodeFixture<AlbumSongsResponse>("AlbumSongsResponse");
    ASSERT_EQ(album.data.size(), 4);
    EXPECT_EQ(std::tuple(album.data[0].albumID, album.data[0].artistID),
              std::tuple(std::optional<QString>("5101"), std::optional<QString>("3101")));
    // This album track has no artistname; its performer is read only into the artist member.
    EXPECT_EQ(album.data[2].artistname, std::nullopt);
    EXPECT_EQ(album.data[2].artist, "Nila Rahman");
    EXPECT_EQ(album.data[3].releaseDate, std::nullopt);
    EXPECT_EQ(
        std::tuple(album.artistId, album.albumImage),
        std::tuple(std::optional<QString>("3101"),
                   std::optional<QString>("https://cdn.varnoli.example/images/<$size$>/album/5101.jpg")));

    // Adding artistname to the second playlist item checks that playlist items ignore a key of
    // that name too.
    const auto playlist = decodeWith<PlaylistResponse>("PlaylistResponse", "/data/1/artistname", "Someone");
    ASSERT_TRUE(playlist);
    EXPECT_EQ(playlist->data[0].userPlayListID, "6101");
    // userPlayListID is present on the first item and missing from the second, so it reads as
    // nullopt there.
    EXPECT_EQ(playlist->data[1].userPlayListID, std::nullopt);
    EXPECT_EQ(playlist->data[1].artistname, std::nullopt);
    EXPECT_EQ(playlist->data[1].artist, "Arif Shams");
    EXPECT_EQ(playlist->name, "Rainy Day Acoustic");
}

TEST(CatalogueReplies, ArtistRepliesDecodeIntoTheirMembers) {
    const auto popular =
        decodeWith<PopularArtistResponse>("PopularArtistResponse", "/data/0/ContentType", "A");
    ASSERT_TRUE(popular);
    EXPECT_EQ(popular->total, 6);
    const ArtistModel& first = popular->data[0];
    EXPECT_EQ(
        std::tuple(first.id, first.artistName, first.follower, first.client),
        std::tuple(QString("3101"), std::optional<QString>("Nila Rahman"), QString("18.4K"), qint64{2}));
    EXPECT_EQ(std::tuple(first.contentType, first.contentID, first.artistID),
              std::tuple(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(popular->data[1].playURL, std::nullopt);

    const auto songs = decodeFixture<ArtistSongResponse>("ArtistSongResponse");
    // The monthly listener figure keeps its thousands separator because it is decoded as text.
    EXPECT_EQ(std::tuple(songs.name, songs.monthlyListener, songs.total),
              std::tuple(QString("Nila Rahman"), QString("48,210"), qint64{3}));
    EXPECT_EQ(std::tuple(songs.data[2].albumName, songs.data[2].totalPlay),
              std::tuple(std::optional<QString>("Quiet Harbour"), qint64{40318}));

    const auto summary = decodeFixture<ArtistSummaryModel>("ArtistSummaryModel");
    EXPECT_TRUE(summary.artist.bio.summary.startsWith("Nila Rahman is a singer-songwriter"));
}

TEST(CatalogueReplies, ListsOfTheHomeAndSearchScreensDecodeIntoTheirMembers) {
    // isRBT is set to true in the body, yet the member still reads false. The trending model does
    // not take isRBT from that key.
    const auto trending = decodeWith<TopTrendingResponse>("TopTrendingResponse", "/data/0/isRBT", true);
    ASSERT_TRUE(trending && trending->data);
    // totalStream is held as text here, unlike the numeric totalStream of podcast tracks further
    // down.
    EXPECT_EQ(trending->data->at(0).totalStream, "30112");
    EXPECT_FALSE(trending->data->at(0).isRBT);
    EXPECT_EQ(std::tuple(trending->data->at(3).playURL, trending->data->at(3).artistname),
              std::tuple(std::nullopt, std::nullopt));

    const auto videos = decodeFixture<PopularVideoResponse>("PopularVideoResponse");
    EXPECT_EQ(std::tuple(videos.data[0].artist, videos.data[0].albumName, videos.data[0].rootType),
              std::tuple(QString("Nila Rahman"), std::optional<QString>("Monsoon Letters"),
                         std::optional<QString>("P")));
    EXPECT_EQ(videos.data[1].albumName, std::nullopt);

    const auto latest = decodeFixture<LatestReleseResponse>("LatestReleseResponse");
    EXPECT_EQ(std::tuple(latest.data[0].albumID, latest.data[0].artistID, latest.data[0].playURL),
              std::tuple(std::optional<QString>("5103"), std::optional<QString>("3103"),
                         std::optional<QString>("music/5103/73001-saffron-sky.mp3")));
    EXPECT_EQ(latest.data[2].fav, std::nullopt);

    const auto mine = decodeFixture<UserPlaylistResponse>("UserPlaylistResponse");
    ASSERT_TRUE(mine.data);
    EXPECT_EQ(mine.data->at(0).data->at(1).userPlayListID, "8801");
    // The second playlist group carries a list that is present but empty, not absent.
    EXPECT_TRUE(mine.data->at(1).data && mine.data->at(1).data->isEmpty());
}

TEST(FeatureReplies, PodcastRepliesDecodeIntoTheirMembers) {
    const auto show = decodeFixture<PodcastAudioResponse>("PodcastAudioResponse");
    // The show's id is a number while its tracks carry showID as text, as the track tuple below
    // shows.
    EXPECT_EQ(std::tuple(show.data.id, show.data.code, show.data.contentType),
              std::tuple(qint64{401}, QString("JG"), QString("PDJG")));
    ASSERT_EQ(show.data.episodeList.size(), 3);
    // The first episode decodes with an empty trackList; this member is a plain list, not an
    // optional one.
    EXPECT_TRUE(show.data.episodeList[0].trackList.isEmpty());
    const TrackList& track = show.data.episodeList[2].trackList.at(1);
    EXPECT_EQ(
        std::tuple(track.id, track.showID, track.episodeID, track.ceateDate, track.totalStream),
        std::tuple(qint64{41032}, QString("401"), QString("4103"), QString("2024-03-16"), qint64{1232}));

    const auto home = decodeFixture<PodcastHomeResponse>("PodcastHomeResponse");
    ASSERT_EQ(home.data.size(), 3);
    // In the podcast home reply the design is optional: the second section has none and reads
    // nullopt. The main home feed instead maps unknown text to Design::unknown.
    EXPECT_EQ(home.data[1].design, std::nullopt);
    const PodcastHomePatchItem& item = home.data[0].data[1];
    EXPECT_EQ(std::tuple(item.tracktID, item.showID, item.episodeID, item.showCode, item.episodeCode),
              std::tuple(QString("41021"), QString("402"), QString("4102"), QString("KT"), QString("KT2")));

    const auto featured = decodeFixture<FeaturePodcastResponse>("FeaturePodcastResponse");
    // This featured item carries an episode ID but no track ID or sort, and both missing members
    // read nullopt.
    const FPodcastModel& partial = featured.data->at(0).data->at(1);
    EXPECT_EQ(std::tuple(partial.tracktID, partial.episodeID, partial.sort),
              std::tuple(std::nullopt, std::optional<QString>("4101"), std::nullopt));
    EXPECT_EQ(featured.data->at(1).design, std::nullopt);
    EXPECT_TRUE(featured.data->at(1).data && featured.data->at(1).data->isEmpty());
}

TEST(FeatureReplies, FavouritesRadioAndCallerTunesDecodeIntoTheirMembers) {
    const auto favourites =
        decodeWith<FavouriteFetchResponse>("FavouriteFetchResponse", "/data/0/artistname", "X");
    ASSERT_TRUE(favourites);
    EXPECT_EQ(favourites->data[0].artistname, std::nullopt);
    EXPECT_EQ(favourites->data[0].artist, "Nila Rahman");
    // The third favourite's artist compares equal to an empty string; the member is a plain
    // string, not optional.
    EXPECT_EQ(favourites->data[2].artist, "");

    const auto radio = decodeFixture<RadioResponse>("RadioResponse");
    EXPECT_EQ(std::tuple(radio.data[2].trackType, radio.data[2].rootType, radio.data[2].playCount),
              std::tuple(std::optional<QString>("NA"), QString("R"), qint64{4312}));
    // The first station has no trackType, while the third carries "NA" as ordinary text.
    EXPECT_EQ(radio.data[0].trackType, std::nullopt);

    const auto status = decodeFixture<RBTResponse>("RBTResponse");
    EXPECT_EQ(std::tuple(status.status, status.totalRecords, status.error),
              std::tuple(qint64{200}, qint64{3}, std::nullopt));
    EXPECT_EQ(std::tuple(status.data[1].contentID, status.data[1].artistID, status.data[1].isTune),
              std::tuple(QString("71002"), QString("3101"), false));

    const auto subscription = decodeFixture<RBTSetResponse>("RBTSetResponse");
    EXPECT_EQ(subscription.data.remarks, "SUCCESS");
    // The subscription reply's error is a plain string that compares equal to empty on success.
    EXPECT_EQ(subscription.error, "");

    const auto links = decodeFixture<PivorellResponse>("PivorellResponse");
    EXPECT_EQ(links.data.pwaURL, "https://tunes.varnoli.example/pwa/home?token=pw-8c41e2");
    EXPECT_EQ(links.data.pwatopchartURL, "https://tunes.varnoli.example/pwa/topchart?token=pw-8c41e2");
    EXPECT_EQ(links.data.redirectURL, "https://tunes.varnoli.example/pwa/close");
}

QString trackImage(const char* id) {
    // The <$size$> placeholder is left in the path as the fixtures carry it; arg fills only the
    // content ID into %1.
    return QStringLiteral("https://cdn.varnoli.example/images/<$size$>/track/%1.jpg").arg(id);
}

SongDataModel rainOnTinRoofs() {
    // This is the baseline song that several list replies produce from their first item. Members
    // not set here keep the model's defaults, so each test adds only the fields its reply
    // supplies.
    SongDataModel song;
    song.contentID = "71001";
    song.albumID = "5101";
    song.artistID = "3101";
    song.image = trackImage("71001");
    song.title = "Rain on Tin Roofs";
    song.playURL = "music/5101/71001-rain-on-tin-roofs.mp3";
    song.duration = "222";
    return song;
}

void setPlaylist(SongDataModel& song) {
    // These playlist members are shared by the favourite, search-hit and station expectations
    // below.
    song.playListID = "6101";
    song.playListName = "Rainy Day Acoustic";
    song.playListImage = "https://cdn.varnoli.example/images/<$size$>/playlist/6101.jpg";
}

// Each list reply answers the content protocol from its own keys; the song
// a list makes of its first item shows which member every key went to.
TEST(ContentItems, ListRepliesAnswerTheProtocolFromTheirOwnKeys) {
    SongDataModel fromAlbum = rainOnTinRoofs();
    // The album item's conversion also supplies artistname, which the bare playlist song at 304
    // does not get.
    fromAlbum.artistname = "Nila Rahman";
    EXPECT_THAT(toSongDataModel(decodeFixture<AlbumSongsResponse>("AlbumSongsResponse").data[0]),
                HasFieldsOf(fromAlbum));

    // The playlist item converts to the bare baseline song: no artistname and no playlist fields,
    // despite the item's artist key.
    EXPECT_THAT(toSongDataModel(decodeFixture<PlaylistResponse>("PlaylistResponse").data[0]),
                HasFieldsOf(rainOnTinRoofs()));

    // Trending item 1 yields the same song as the album item, artistname included.
    EXPECT_THAT(toSongDataModel(decodeFixture<TopTrendingResponse>("TopTrendingResponse").data->at(1)),
                HasFieldsOf(fromAlbum));

    SongDataModel fromArtist = fromAlbum;
    // Artist songs add the album name on top of the album-derived song.
    fromArtist.albumName = "Monsoon Letters";
    EXPECT_THAT(toSongDataModel(decodeFixture<ArtistSongResponse>("ArtistSongResponse").data[0]),
                HasFieldsOf(fromArtist));

    // A favourite adds the album name and playlist fields but no artistname, so it starts from the
    // baseline rather than from fromAlbum.
    SongDataModel favourite = rainOnTinRoofs();
    favourite.albumName = "Monsoon Letters";
    setPlaylist(favourite);
    EXPECT_THAT(toSongDataModel(decodeFixture<FavouriteFetchResponse>("FavouriteFetchResponse").data[0]),
                HasFieldsOf(favourite));

    SongDataModel hit;
    // The search hit is checked from the first track hit of the untouched sample. It gives album
    // name and playlist fields, and no artistname even though its artist member is filled.
    hit.contentID = "73002";
    hit.albumID = "5103";
    hit.artistID = "3103";
    hit.albumName = "Salt and Saffron";
    hit.image = trackImage("73002");
    hit.title = "Harbour Lights";
    hit.playURL = "music/5103/73002-harbour-lights.mp3";
    hit.duration = "239";
    setPlaylist(hit);
    EXPECT_THAT(toSongDataModel(decodeFixture<SearchResponse>("SearchResponse").data->track->data->at(0)),
                HasFieldsOf(hit));

    SongDataModel latest;
    // The latest release supplies artistname but no album name or playlist fields.
    latest.contentID = "73001";
    latest.albumID = "5103";
    latest.artistID = "3103";
    latest.artistname = "Arif Shams";
    latest.image = trackImage("73001");
    latest.title = "Saffron Sky";
    latest.playURL = "music/5103/73001-saffron-sky.mp3";
    latest.duration = "274";
    EXPECT_THAT(toSongDataModel(decodeFixture<LatestReleseResponse>("LatestReleseResponse").data[0]),
                HasFieldsOf(latest));

    SongDataModel station;
    // A radio station's song takes the playlist ID as its contentID. It carries a content type of
    // "P" and a duration of "0", and it also fills the playlist members.
    station.contentID = "6101";
    station.image = "https://cdn.varnoli.example/images/<$size$>/radio/6101.jpg";
    station.title = "Rainy Day Acoustic Radio";
    station.contentType = "P";
    station.duration = "0";
    setPlaylist(station);
    EXPECT_THAT(toSongDataModel(decodeFixture<RadioResponse>("RadioResponse").data[0]), HasFieldsOf(station));
}

}  // namespace
}  // namespace varnoli
