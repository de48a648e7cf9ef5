// What each converter into the four item models puts where, including what
// an absent or empty source value becomes.
#include "ModelTestSupport.h"

#include "models/ContentConversions.h"
#include "models/catalogue/AlbumSongsResponse.h"
#include "models/catalogue/PopularArtistResponse.h"
#include "models/catalogue/PopularVideoResponse.h"
#include "models/catalogue/TrackResponse.h"
#include "models/feature/FavouriteFetchResponse.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "models/feature/PodcastHomeResponse.h"

namespace varnoli {
namespace {

using test::fields;
using Text = std::optional<QString>;

SongDataModel fullSong() {
    SongDataModel song;
    song.isRBT = true;
    song.playListID = "6101";
    song.playListName = "Rainy Day Acoustic";
    song.playListImage = "p.jpg";
    song.podcastShowCode = "JG";
    song.trackType = "LM";
    song.albumID = "5101";
    song.artistID = "3101";
    song.artistname = "Nila Rahman";
    song.albumName = "Monsoon Letters";
    song.contentID = "71001";
    song.image = "t.jpg";
    song.title = "Rain on Tin Roofs";
    song.contentType = "S";
    song.playURL = "music/5101/71001.mp3";
    song.duration = "222";
    return song;
}

TEST(SongItem, StartsAsAnEmptySong) {
    EXPECT_EQ(fields(SongDataModel{}),
              std::tuple(false, Text{}, Text{}, Text{}, Text{}, Text{}, Text{}, Text{}, Text{}, Text{},
                         QString(), QString(), QString(), QString("S"), Text{}, QString()));
}

TEST(SongItem, FromContentCopiesTheTextsButNotTheTrackKindOrMarks) {
    SongDataModel expected = fullSong();
    expected.isRBT = false;
    expected.podcastShowCode.reset();
    expected.trackType.reset();
    EXPECT_EQ(fields(toSongDataModel(fullSong())), fields(expected));

    VideoDataModel video = VideoDataModel::fromContent(fullSong());
    video.playListID = "6301";
    video.artist = "Shown Artist";
    video.type = "V";
    const SongDataModel fromVideo = toSongDataModel(video);
    EXPECT_EQ(fromVideo.playListID, "6301");
    EXPECT_EQ(fromVideo.artistname, "Nila Rahman");
    EXPECT_EQ(fromVideo.contentType, "S");
    EXPECT_EQ(fromVideo.trackType, std::nullopt);
}

// Stand-in for the store's download, watch-later and favourite records.
struct StoredRecord {
    Text contentID, albumID, artistID, albumName, artistName, image, title, contentType, playURL, duration,
        trackType, playlistID, playlistName, playlistImage;
};

TEST(SongItem, FromRecordFillsMissingAttributesLikeTheStoreExpects) {
    EXPECT_EQ(fields(SongDataModel::fromRecord(StoredRecord{})),
              std::tuple(false, Text(""), Text(""), Text(""), Text(""), Text{}, Text{}, Text{}, Text{},
                         Text{}, QString(), QString(), QString(), QString("S"), Text(""), QString()));

    const StoredRecord episode{"4103",
                               "401",
                               "3101",
                               "Tea Stall Talks",
                               "Rumana Haque",
                               "e.jpg",
                               "Episode 14",
                               "",
                               "podcast/JG/4103/part-1.mp3",
                               "35:02",
                               "NA",
                               "6101",
                               "Road",
                               "r.jpg"};
    EXPECT_EQ(fields(SongDataModel::fromRecord(episode)),
              std::tuple(false, Text("6101"), Text("Road"), Text("r.jpg"), Text(""), Text("NA"), Text("401"),
                         Text("3101"), Text("Rumana Haque"), Text("Tea Stall Talks"), QString("4103"),
                         QString("e.jpg"), QString("Episode 14"), QString(""),
                         Text("podcast/JG/4103/part-1.mp3"), QString("35:02")));
}

TEST(SongItem, FromPatchFillsWhatATileLacks) {
    PatchModel bare;
    bare.image = "i.jpg";
    EXPECT_EQ(fields(SongDataModel::fromPatch(bare)),
              std::tuple(false, Text(""), Text(""), Text(""), Text(""), Text{}, Text{}, Text{}, Text{},
                         Text{}, QString(), QString("i.jpg"), QString(), QString("S"), Text(""), QString()));

    PatchModel tile = bare;
    tile.contentType = "";
    tile.artistID = "3101";
    tile.trackType = "NA";
    tile.albumName = "Monsoon Letters";
    tile.playListName = "Rainy Day Acoustic";
    const SongDataModel song = SongDataModel::fromPatch(tile);
    EXPECT_EQ(song.contentType, "");
    EXPECT_EQ(std::tuple(song.artistID, song.artistname), std::tuple(Text("3101"), Text{}));
    EXPECT_EQ(std::tuple(song.trackType, song.albumName, song.playListName),
              std::tuple(Text("NA"), Text("Monsoon Letters"), Text("Rainy Day Acoustic")));

    tile.artist = "Nila Rahman";
    EXPECT_EQ(SongDataModel::fromPatch(tile).artistname, "Nila Rahman");
}

TEST(SongItem, FromTrackListWritesTheNumericIdAsDecimalText) {
    TrackList track;
    track.name = "Chapter 1";
    track.imageURL = "e.jpg";
    track.playURL = "podcast/JG/4103/part-1.mp3";
    track.starring = "Rumana Haque";
    track.duration = "16:05";
    track.contentType = "PDJG";
    track.trackType = "LM";
    for (const auto& [id, text] : {std::pair{0LL, "0"}, {12345LL, "12345"}, {-7LL, "-7"}}) {
        track.id = id;
        EXPECT_EQ(SongDataModel::fromTrackList(track).contentID, text);
    }
    EXPECT_EQ(
        fields(SongDataModel::fromTrackList(track)),
        std::tuple(false, Text{}, Text{}, Text{}, Text{}, Text("LM"), Text(""), Text(""),
                   Text("Rumana Haque"), Text(""), QString("-7"), QString("e.jpg"), QString("Chapter 1"),
                   QString("PDJG"), Text("podcast/JG/4103/part-1.mp3"), QString("16:05")));
}

TEST(SongItem, FromPodcastItemUsesTheEpisodeIdAndShowCode) {
    const auto home = test::decodeFixture<PodcastHomeResponse>("PodcastHomeResponse");
    const PodcastHomePatchItem& item = home.data[0].data[0];
    EXPECT_EQ(fields(SongDataModel::fromPodcastItem(item)),
              std::tuple(false, Text(""), Text(""), Text(""), Text("JG"), Text("NA"), Text(""), Text(""),
                         Text("Rumana Haque"), Text(""), QString("4103"), item.imageURL,
                         QString("Episode 14: Rooftop Gardens"), QString("PDJG"),
                         Text("podcast/JG/4103/part-1.mp3"), QString("35:02")));
}

TEST(VideoItem, FromContentDropsPlaylistFieldsAndKeepsTheTrackKind) {
    VideoDataModel video = toVideoDataModel(fullSong());
    EXPECT_EQ(fields(video),
              std::tuple(Text{}, Text{}, Text{}, QString("71001"), Text("5101"), Text("3101"),
                         Text("Nila Rahman"), Text("Monsoon Letters"), QString("t.jpg"),
                         QString("Rain on Tin Roofs"), QString("S"), Text("LM"), QString("222"),
                         Text("Nila Rahman"), Text("S"), Text("music/5101/71001.mp3"), false));

    video.artistname.reset();
    video.artist = "Shown Artist";
    video.contentType = "V";
    video.type = "Music";
    video.isRBT = true;
    const VideoDataModel again = VideoDataModel::fromContent(video);
    EXPECT_EQ(std::tuple(again.artist, again.artistname, again.type, again.isRBT),
              std::tuple(Text{}, Text{}, Text("V"), false));
}

TEST(AlbumItem, FromPodcastShowKeepsOnlyTheShowsFace) {
    PodcastModel show;
    show.code = "JG";
    show.name = "Tea Stall Talks";
    show.imageURL = "s.jpg";
    show.contentType = "PDJG";
    show.duration = "30:00";
    show.presenter = "Rumana Haque";
    for (const auto& [id, text] : {std::pair{42LL, "42"}, {0LL, "0"}, {-7LL, "-7"}}) {
        show.id = id;
        EXPECT_EQ(fields(AlbumDataModel::fromPodcast(show)),
                  std::tuple(QString(), QString(), QString(text), QString("s.jpg"),
                             QString("Tea Stall Talks"), QString("PDJG"), QString(), QString(), QString()));
    }
}

TEST(AlbumItem, FromTrackPrefersTheGivenIdentifierUnlessItIsEmpty) {
    const TrackModel track = test::decodeFixture<TrackResponse>("TrackResponse").data;
    for (const auto& [given, expected] : {std::pair{"", "71001"}, {"55", "55"}, {" ", " "}}) {
        EXPECT_EQ(fields(AlbumDataModel::fromTrack(track, given)),
                  std::tuple(track.playURL, QString("222"), QString(expected), track.image,
                             QString("Rain on Tin Roofs"), QString("S"), QString("Nila Rahman"),
                             QString("5101"), QString("3101")));
    }
}

TEST(ArtistItem, FromArtistKeysThePageByTheContentId) {
    ArtistModel source;
    source.contentID = "123";
    source.artistID = "999";
    source.artistName = "Nila Rahman";
    source.contentType = "A";
    EXPECT_EQ(fields(ArtistDataModel::fromArtist(source)),
              std::tuple(Text("A"), Text("123"), Text("123"), Text("Nila Rahman"), Text{}));
    EXPECT_EQ(fields(ArtistDataModel::fromArtist(ArtistModel{})),
              std::tuple(Text{}, Text{}, Text{}, Text{}, Text{}));
}

TEST(ArtistItem, APreparedPopularArtistStillEncodesOnlyItsCodedKeys) {
    ArtistModel artist = test::decodeFixture<PopularArtistResponse>("PopularArtistResponse").data[2];
    artist.contentID = artist.id;
    artist.artistID = artist.id;
    artist.contentType = "A";
    EXPECT_EQ(fields(ArtistDataModel::fromArtist(artist)),
              std::tuple(Text("A"), Text("3103"), Text("3103"), Text("Arif Shams"), artist.image));
    EXPECT_EQ(
        json::encode(artist),
        R"({"Id":"3103","ArtistName":"Arif Shams","Image":"https://cdn.varnoli.example/images/<$size$>/artist/3103.jpg","Follower":"22.7K","Client":2})");

    ArtistModel bare;
    bare.id = "42";
    bare.follower = "0";
    EXPECT_EQ(json::encode(bare), R"({"Id":"42","Follower":"0","Client":0})");
}

TEST(ContentConversions, AlbumOfAnItemComesFromItsAlbumFields) {
    struct Case {
        Text albumID;
        Text albumName;
        QString contentID;
        QString title;
    };
    const Case cases[] = {
        {"5101", "Monsoon Letters", "5101", "Monsoon Letters"},
        {"", "Monsoon Letters", "71001", "Monsoon Letters"},  // an empty album id stands for the item itself
        {std::nullopt, std::nullopt, "", "Rain on Tin Roofs"},
        {"5101", "", "5101", ""},  // a present album name wins even when empty
    };
    for (const Case& c : cases) {
        SongDataModel song = fullSong();
        song.albumID = c.albumID;
        song.albumName = c.albumName;
        EXPECT_EQ(fields(toAlbumDataModel(song)),
                  std::tuple(QString(), QString(), c.contentID, QString("t.jpg"), c.title, QString("S"),
                             QString("Nila Rahman"), c.albumID.value_or(""), QString("3101")));
    }

    SongDataModel anonymous;
    EXPECT_EQ(std::tuple(toAlbumDataModel(anonymous).artistname, toAlbumDataModel(anonymous).artistID),
              std::tuple(QString(), QString()));
}

TEST(ContentConversions, ArtistOfAnItemKeepsTheItemsTypeAndPicture) {
    EXPECT_EQ(fields(toArtistDataModel(fullSong())),
              std::tuple(Text("S"), Text("3101"), Text("3101"), Text("Nila Rahman"), Text("t.jpg")));
    EXPECT_EQ(fields(toArtistDataModel(SongDataModel{})),
              std::tuple(Text("S"), Text{}, Text{}, Text{}, Text("")));
}

TEST(HomeTile, ToAlbumFillsAbsentTextsWithEmptyOnes) {
    const PatchModel full = test::decodeFixture<HomeResponse>("HomeResponse").data[2].data[0];
    EXPECT_EQ(fields(full.toAlbumDataModel()),
              std::tuple(QString("music/5101/71001-rain-on-tin-roofs.mp3"), QString("222"), QString("71001"),
                         full.image, QString("Rain on Tin Roofs"), QString("S"), QString("Nila Rahman"),
                         QString("5101"), QString("3101")));

    PatchModel bare;
    bare.image = "i.jpg";
    EXPECT_EQ(fields(bare.toAlbumDataModel()),
              std::tuple(QString(), QString(), QString(), QString("i.jpg"), QString(), QString(), QString(),
                         QString(), QString()));
}

TEST(HomeTile, ToArtistUsesTheArtistCodeAndKeepsAbsentValues) {
    PatchModel tile;
    tile.image = "a.jpg";
    tile.contentID = "A1";
    tile.artistID = "A1";
    tile.contentType = "S";
    EXPECT_EQ(fields(tile.toArtistDataModel()),
              std::tuple(Text("A"), Text("A1"), Text("A1"), Text{}, Text("a.jpg")));
}

TEST(AlbumReply, ToAlbumTakesTheAlbumLevelFields) {
    const auto album = test::decodeFixture<AlbumSongsResponse>("AlbumSongsResponse");
    EXPECT_EQ(fields(album.toAlbumDataModel("5101")),
              std::tuple(QString(), QString(), QString("5101"), album.albumImage.value(),
                         QString("Monsoon Letters"), QString("R"), QString("Nila Rahman"), QString(),
                         QString("3101")));

    const auto bare =
        json::decode<AlbumSongsResponse>(R"({"status":"200","message":"Success","type":"R","data":[]})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(fields(bare->toAlbumDataModel("")),
              std::tuple(QString(), QString(), QString(), QString(), QString(), QString("R"), QString(),
                         QString(), QString()));
}

TEST(FavouriteItem, ToSongTakesTheFirstNonEmptyArtistName) {
    const auto reply = test::decodeFixture<FavouriteFetchResponse>("FavouriteFetchResponse");
    const SongDataModel first = reply.data[0].toSongDataModel();
    EXPECT_EQ(first.artistname, "Nila Rahman");
    EXPECT_EQ(std::tuple(first.trackType, first.podcastShowCode, first.isRBT),
              std::tuple(Text{}, Text{}, false));
    EXPECT_EQ(std::tuple(first.playListID, first.playURL),
              std::tuple(Text("6101"), Text("music/5101/71001-rain-on-tin-roofs.mp3")));

    struct Case {
        Text artistname;
        Text artist;
        Text expected;
    };
    const Case cases[] = {
        {std::nullopt, "", std::nullopt},        {std::nullopt, std::nullopt, std::nullopt},
        {"Own Name", "Nila Rahman", "Own Name"}, {"", std::nullopt, ""},
        {"", "Nila Rahman", "Nila Rahman"},
    };
    for (const Case& c : cases) {
        FavouriteResponseModel item = reply.data[2];
        item.artistname = c.artistname;
        item.artist = c.artist;
        EXPECT_EQ(item.toSongDataModel().artistname, c.expected);
    }
}

TEST(VideoReplyItem, ToVideoShowsTheFavTextInPlaceOfANumericArtist) {
    VideoModel item = test::decodeFixture<PopularVideoResponse>("PopularVideoResponse").data[0];
    item.fav = "fav-text";
    EXPECT_EQ(fields(item.toVideoDataModel()),
              std::tuple(Text{}, Text{}, Text{}, QString("91001"), Text("5101"), Text("3101"),
                         Text("Nila Rahman"), Text("Monsoon Letters"), item.image,
                         QString("Rain on Tin Roofs (Official Video)"), QString("V"), Text{}, QString("236"),
                         Text("Nila Rahman"), Text("V"), Text("video/91001.mp4"), false));

    const std::pair<const char*, const char*> artists[] = {
        {"3101", "fav-text"},
        {"+17", "fav-text"},
        {"-5", "fav-text"},
        {"", ""},
        {"12a", "12a"},
        {" 12", " 12"},
        {"+", "+"},
        {"1.5", "1.5"},
        {"99999999999999999999", "99999999999999999999"},
    };
    for (const auto& [artist, shown] : artists) {
        item.artist = artist;
        const VideoDataModel video = item.toVideoDataModel();
        EXPECT_EQ(video.artist, shown) << artist;
        EXPECT_EQ(video.artistname, artist);
    }
}

}  // namespace
}  // namespace varnoli
