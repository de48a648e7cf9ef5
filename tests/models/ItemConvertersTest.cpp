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

using test::HasFieldsOf;
using Text = std::optional<QString>;

// Empty models with every field set here, so expectations never lean on the
// models' own defaults.
SongDataModel emptySong() {
    // Only contentType is non-empty: even an empty song counts as "S", and a default SongDataModel
    // must match this exactly.
    SongDataModel song;
    song.isRBT = false;
    // Optional texts start absent rather than empty; tests that expect a converter to write ""
    // override just those fields.
    song.playListID = song.playListName = song.playListImage = song.podcastShowCode = song.trackType =
        song.albumID = song.artistID = song.artistname = song.albumName = song.playURL = std::nullopt;
    song.contentID = song.image = song.title = song.duration = QString();
    song.contentType = "S";
    return song;
}

// Unlike emptySong, contentType here is an empty text, so an empty video has no type at all.
VideoDataModel emptyVideo() {
    VideoDataModel video;
    video.playListID = video.playListName = video.playListImage = video.albumID = video.artistID =
        video.artistname = video.albumName = video.trackType = video.artist = video.type = video.playURL =
            std::nullopt;
    video.contentID = video.image = video.title = video.contentType = video.duration = QString();
    video.isRBT = false;
    return video;
}

// Every album field is plain text, so the empty album holds only empty strings and converters into
// it must turn absent sources into "".
AlbumDataModel emptyAlbum() {
    AlbumDataModel album;
    album.playURL = album.duration = album.contentID = album.image = album.title = album.contentType =
        album.artistname = album.albumID = album.artistID = QString();
    return album;
}

// Every artist field is optional, so the empty artist has all five absent, not empty.
ArtistDataModel emptyArtist() {
    ArtistDataModel artist;
    artist.contentType = artist.contentID = artist.artistID = artist.artistName = artist.image = std::nullopt;
    return artist;
}

// The catalogue's first song as an album card, from whichever reply named it.
AlbumDataModel rainOnTinRoofsCard(const QString& playURL, const QString& image) {
    // Fields not assigned below stay as emptyAlbum left them; only playURL and image depend on
    // which reply the card came from.
    AlbumDataModel album = emptyAlbum();
    album.playURL = playURL;
    album.duration = "222";
    album.contentID = "71001";
    album.image = image;
    album.title = "Rain on Tin Roofs";
    album.contentType = "S";
    album.artistname = "Nila Rahman";
    album.albumID = "5101";
    album.artistID = "3101";
    return album;
}

// Every field is set and isRBT is true, so any converter that drops or resets a field shows up as
// a named difference.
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
    // Pins the model's own defaults, including contentType "S", so the other expectations can
    // build on emptySong.
    EXPECT_THAT(SongDataModel{}, HasFieldsOf(emptySong()));
}

TEST(SongItem, FromContentCopiesTheTextsButNotTheTrackKindOrMarks) {
    // Texts carry over as they are, but isRBT comes out false and podcastShowCode and trackType
    // absent, even though fullSong sets all three.
    SongDataModel expected = fullSong();
    expected.isRBT = false;
    expected.podcastShowCode.reset();
    expected.trackType.reset();
    EXPECT_THAT(toSongDataModel(fullSong()), HasFieldsOf(expected));

    // Round trip through a video: a playListID set on the video comes back, while the video's
    // artist and type do not replace the song's artistname and contentType.
    VideoDataModel video = VideoDataModel::fromContent(fullSong());
    video.playListID = "6301";
    video.artist = "Shown Artist";
    video.type = "V";
    const SongDataModel fromVideo = toSongDataModel(video);
    EXPECT_EQ(fromVideo.playListID, "6301");
    EXPECT_EQ(fromVideo.artistname, "Nila Rahman");
    EXPECT_EQ(fromVideo.contentType, "S");
    // The song conversion leaves trackType absent whatever the video holds.
    EXPECT_EQ(fromVideo.trackType, std::nullopt);
}

// Stand-in for the store's download, watch-later and favourite records.
struct StoredRecord {
    // Aggregate order matters: the positional brace list in the record test fills contentID first
    // and playlistImage last, so a reorder here silently shifts the test data.
    Text contentID, albumID, artistID, albumName, artistName, image, title, contentType, playURL, duration,
        trackType, playlistID, playlistName, playlistImage;
};

TEST(SongItem, FromRecordFillsMissingAttributesLikeTheStoreExpects) {
    SongDataModel blank = emptySong();
    // From an all-missing record, the three playlist fields, podcastShowCode and playURL become
    // "", the other optional texts stay absent, and contentType stays "S".
    blank.playListID = blank.playListName = blank.playListImage = blank.podcastShowCode = blank.playURL = "";
    EXPECT_THAT(SongDataModel::fromRecord(StoredRecord{}), HasFieldsOf(blank));

    // Read positionally: "" is contentType, "NA" is trackType, and the last three fill the
    // playlist id, name and image.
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
    SongDataModel song = emptySong();
    song.playListID = "6101";
    song.playListName = "Road";
    song.playListImage = "r.jpg";
    // The record has no show code, so podcastShowCode is "" even when every other attribute is
    // present.
    song.podcastShowCode = "";
    song.trackType = "NA";
    song.albumID = "401";
    song.artistID = "3101";
    song.artistname = "Rumana Haque";
    song.albumName = "Tea Stall Talks";
    song.contentID = "4103";
    song.image = "e.jpg";
    song.title = "Episode 14";
    // A present but empty contentType is kept as "", unlike a missing one, which gives "S".
    song.contentType = "";
    song.playURL = "podcast/JG/4103/part-1.mp3";
    song.duration = "35:02";
    EXPECT_THAT(SongDataModel::fromRecord(episode), HasFieldsOf(song));
}

TEST(SongItem, FromPatchFillsWhatATileLacks) {
    PatchModel bare;
    bare.image = "i.jpg";
    SongDataModel fromBare = emptySong();
    // A bare tile fills the same fields with "" as an all-missing record does; only the image
    // carries over.
    fromBare.playListID = fromBare.playListName = fromBare.playListImage = fromBare.podcastShowCode =
        fromBare.playURL = "";
    fromBare.image = "i.jpg";
    EXPECT_THAT(SongDataModel::fromPatch(bare), HasFieldsOf(fromBare));

    PatchModel tile = bare;
    tile.contentType = "";
    tile.artistID = "3101";
    tile.trackType = "NA";
    tile.albumName = "Monsoon Letters";
    tile.playListName = "Rainy Day Acoustic";
    const SongDataModel song = SongDataModel::fromPatch(tile);
    EXPECT_EQ(song.contentType, "");
    EXPECT_EQ(song.artistID, "3101");
    // Setting artistID does not fill artistname; the name comes only from the tile's artist field,
    // as the last check shows.
    EXPECT_EQ(song.artistname, std::nullopt);
    EXPECT_EQ(song.trackType, "NA");
    EXPECT_EQ(song.albumName, "Monsoon Letters");
    EXPECT_EQ(song.playListName, "Rainy Day Acoustic");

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
    // Each pass sets the integer id and checks its decimal text, for zero and a negative too; the
    // loop leaves id at -7, which the full expectation below relies on.
    for (const auto& [id, text] : {std::pair{0LL, "0"}, {12345LL, "12345"}, {-7LL, "-7"}}) {
        track.id = id;
        EXPECT_EQ(SongDataModel::fromTrackList(track).contentID, text);
    }
    // Album ids, artistID and albumName come out "" rather than absent, the starring text becomes
    // artistname, and the playlist fields and podcastShowCode stay absent as in emptySong.
    SongDataModel chapter = emptySong();
    chapter.trackType = "LM";
    chapter.albumID = "";
    chapter.artistID = "";
    chapter.artistname = "Rumana Haque";
    chapter.albumName = "";
    chapter.contentID = "-7";
    chapter.image = "e.jpg";
    chapter.title = "Chapter 1";
    chapter.contentType = "PDJG";
    chapter.playURL = "podcast/JG/4103/part-1.mp3";
    chapter.duration = "16:05";
    EXPECT_THAT(SongDataModel::fromTrackList(track), HasFieldsOf(chapter));
}

TEST(SongItem, FromPodcastItemUsesTheEpisodeIdAndShowCode) {
    const auto home = test::decodeFixture<PodcastHomeResponse>("PodcastHomeResponse");
    // The first item of the first section in the podcast home sample.
    const PodcastHomePatchItem& item = home.data[0].data[0];
    SongDataModel episode = emptySong();
    // Here the playlist fields become "", unlike fromTrackList, which leaves them absent.
    episode.playListID = episode.playListName = episode.playListImage = "";
    episode.podcastShowCode = "JG";
    episode.trackType = "NA";
    episode.albumID = episode.artistID = episode.albumName = "";
    episode.artistname = "Rumana Haque";
    episode.contentID = "4103";
    // Taken from the decoded item, so the expectation does not repeat the sample's image URL.
    episode.image = item.imageURL;
    episode.title = "Episode 14: Rooftop Gardens";
    episode.contentType = "PDJG";
    episode.playURL = "podcast/JG/4103/part-1.mp3";
    episode.duration = "35:02";
    EXPECT_THAT(SongDataModel::fromPodcastItem(item), HasFieldsOf(episode));
}

TEST(VideoItem, FromContentDropsPlaylistFieldsAndKeepsTheTrackKind) {
    // Playlist fields come out absent and isRBT false, trackType "LM" is kept, and artist and type
    // are filled from artistname and contentType.
    VideoDataModel video = toVideoDataModel(fullSong());
    VideoDataModel expected = emptyVideo();
    expected.contentID = "71001";
    expected.albumID = "5101";
    expected.artistID = "3101";
    expected.artistname = "Nila Rahman";
    expected.albumName = "Monsoon Letters";
    expected.image = "t.jpg";
    expected.title = "Rain on Tin Roofs";
    expected.contentType = "S";
    expected.trackType = "LM";
    expected.duration = "222";
    expected.artist = "Nila Rahman";
    expected.type = "S";
    expected.playURL = "music/5101/71001.mp3";
    EXPECT_THAT(video, HasFieldsOf(expected));

    // Second pass: fromContent reads artistname rather than artist, so clearing it leaves both
    // absent; type follows contentType "V" rather than the old "Music", and isRBT is reset again.
    video.artistname.reset();
    video.artist = "Shown Artist";
    video.contentType = "V";
    video.type = "Music";
    video.isRBT = true;
    const VideoDataModel again = VideoDataModel::fromContent(video);
    EXPECT_EQ(again.artist, std::nullopt);
    EXPECT_EQ(again.artistname, std::nullopt);
    EXPECT_EQ(again.type, "V");
    EXPECT_FALSE(again.isRBT);
}

TEST(AlbumItem, FromPodcastShowKeepsOnlyTheShowsFace) {
    PodcastModel show;
    show.code = "JG";
    show.name = "Tea Stall Talks";
    show.imageURL = "s.jpg";
    show.contentType = "PDJG";
    show.duration = "30:00";
    show.presenter = "Rumana Haque";
    // Code, duration and presenter do not appear in the album; playURL, artist and album ids stay
    // empty text.
    AlbumDataModel face = emptyAlbum();
    face.image = "s.jpg";
    face.title = "Tea Stall Talks";
    face.contentType = "PDJG";
    // Only contentID changes per case: 42 gives "42", 0 gives "0" and -7 gives "-7".
    for (const auto& [id, text] : {std::pair{42LL, "42"}, {0LL, "0"}, {-7LL, "-7"}}) {
        show.id = id;
        face.contentID = text;
        EXPECT_THAT(AlbumDataModel::fromPodcast(show), HasFieldsOf(face));
    }
}

TEST(AlbumItem, FromTrackPrefersTheGivenIdentifierUnlessItIsEmpty) {
    const TrackModel track = test::decodeFixture<TrackResponse>("TrackResponse").data;
    // playURL and image come from the decoded track, so only the contentID is varied below.
    AlbumDataModel album = rainOnTinRoofsCard(track.playURL, track.image);
    // Only an empty given identifier falls back to the track's own "71001"; "55" and even a single
    // space are used as given.
    for (const auto& [given, expected] : {std::pair{"", "71001"}, {"55", "55"}, {" ", " "}}) {
        album.contentID = expected;
        // Streaming the given identifier names the failing case in the output.
        EXPECT_THAT(AlbumDataModel::fromTrack(track, given), HasFieldsOf(album)) << given;
    }
}

TEST(ArtistItem, FromArtistKeysThePageByTheContentId) {
    ArtistModel source;
    source.contentID = "123";
    source.artistID = "999";
    source.artistName = "Nila Rahman";
    source.contentType = "A";
    ArtistDataModel page = emptyArtist();
    page.contentType = "A";
    // Both keys come from source.contentID "123"; the source's artistID "999" is ignored, and the
    // image stays absent because the source has none.
    page.contentID = page.artistID = "123";
    page.artistName = "Nila Rahman";
    EXPECT_THAT(ArtistDataModel::fromArtist(source), HasFieldsOf(page));
    // An empty artist converts to all-absent fields, contentType included.
    EXPECT_THAT(ArtistDataModel::fromArtist(ArtistModel{}), HasFieldsOf(emptyArtist()));
}

TEST(ArtistItem, APreparedPopularArtistStillEncodesOnlyItsCodedKeys) {
    ArtistModel artist = test::decodeFixture<PopularArtistResponse>("PopularArtistResponse").data[2];
    // Setting contentID, artistID and contentType changes what fromArtist produces, but none of
    // them show up in the encoding below.
    artist.contentID = artist.id;
    artist.artistID = artist.id;
    artist.contentType = "A";
    ArtistDataModel page = emptyArtist();
    page.contentType = "A";
    page.contentID = page.artistID = "3103";
    page.artistName = "Arif Shams";
    page.image = artist.image;
    EXPECT_THAT(ArtistDataModel::fromArtist(artist), HasFieldsOf(page));
    EXPECT_EQ(
        json::encode(artist),
        R"({"Id":"3103","ArtistName":"Arif Shams","Image":"https://cdn.varnoli.example/images/<$size$>/artist/3103.jpg","Follower":"22.7K","Client":2})");

    ArtistModel bare;
    bare.id = "42";
    bare.follower = "0";
    // Client is written as 0 even though it was never set, while the absent ArtistName and Image
    // are omitted.
    EXPECT_EQ(json::encode(bare), R"({"Id":"42","Follower":"0","Client":0})");
}

TEST(ContentConversions, AlbumOfAnItemComesFromItsAlbumFields) {
    struct Case {
        Text albumID;
        Text albumName;
        QString contentID;
        QString title;
    };
    // Only a present, empty albumID falls back to the song's own contentID "71001"; an absent one
    // gives "", and then the title falls back to the song title.
    const Case cases[] = {
        {"5101", "Monsoon Letters", "5101", "Monsoon Letters"},
        {"", "Monsoon Letters", "71001", "Monsoon Letters"},  // an empty album id stands for the item itself
        {std::nullopt, std::nullopt, "", "Rain on Tin Roofs"},
        {"5101", "", "5101", ""},  // a present album name wins even when empty
    };
    AlbumDataModel album = emptyAlbum();
    album.image = "t.jpg";
    album.contentType = "S";
    album.artistname = "Nila Rahman";
    album.artistID = "3101";
    for (const Case& c : cases) {
        SongDataModel song = fullSong();
        song.albumID = c.albumID;
        song.albumName = c.albumName;
        album.contentID = c.contentID;
        album.title = c.title;
        // albumID is plain text in the album, so an absent source becomes "".
        album.albumID = c.albumID.value_or("");
        EXPECT_THAT(toAlbumDataModel(song), HasFieldsOf(album));
    }

    // A default song's absent artistname and artistID become empty texts in the album.
    const AlbumDataModel anonymous = toAlbumDataModel(SongDataModel{});
    EXPECT_EQ(anonymous.artistname, QString());
    EXPECT_EQ(anonymous.artistID, QString());
}

TEST(ContentConversions, ArtistOfAnItemKeepsTheItemsTypeAndPicture) {
    ArtistDataModel artist = emptyArtist();
    artist.contentType = "S";
    artist.contentID = artist.artistID = "3101";
    artist.artistName = "Nila Rahman";
    artist.image = "t.jpg";
    // contentType stays the song's "S", both keys come from the song's artistID "3101", and the
    // picture is the song image.
    EXPECT_THAT(toArtistDataModel(fullSong()), HasFieldsOf(artist));

    ArtistDataModel ofEmpty = emptyArtist();
    ofEmpty.contentType = "S";
    ofEmpty.image = "";
    // The default song's image is empty text rather than absent, so the artist image is "", while
    // its keys and name stay absent.
    EXPECT_THAT(toArtistDataModel(SongDataModel{}), HasFieldsOf(ofEmpty));
}

TEST(HomeTile, ToAlbumFillsAbsentTextsWithEmptyOnes) {
    // The first tile of the third home section; only its play URL and image differ from the track
    // reply's card.
    const PatchModel full = test::decodeFixture<HomeResponse>("HomeResponse").data[2].data[0];
    EXPECT_THAT(full.toAlbumDataModel(),
                HasFieldsOf(rainOnTinRoofsCard("music/5101/71001-rain-on-tin-roofs.mp3", full.image)));

    PatchModel bare;
    bare.image = "i.jpg";
    AlbumDataModel fromBare = emptyAlbum();
    fromBare.image = "i.jpg";
    // Every absent tile text becomes "", leaving only the image set.
    EXPECT_THAT(bare.toAlbumDataModel(), HasFieldsOf(fromBare));
}

TEST(HomeTile, ToArtistUsesTheArtistCodeAndKeepsAbsentValues) {
    PatchModel tile;
    tile.image = "a.jpg";
    tile.contentID = "A1";
    tile.artistID = "A1";
    tile.contentType = "S";
    ArtistDataModel artist = emptyArtist();
    // contentType becomes "A" whatever the tile's "S", and artistName stays absent because the
    // tile has no artist name.
    artist.contentType = "A";
    artist.contentID = artist.artistID = "A1";
    artist.image = "a.jpg";
    EXPECT_THAT(tile.toArtistDataModel(), HasFieldsOf(artist));
}

TEST(AlbumReply, ToAlbumTakesTheAlbumLevelFields) {
    const auto album = test::decodeFixture<AlbumSongsResponse>("AlbumSongsResponse");
    AlbumDataModel page = emptyAlbum();
    page.contentID = "5101";
    page.image = album.albumImage.value();
    page.title = "Monsoon Letters";
    // contentType comes from the reply's type "R"; the contentID is the argument "5101", and
    // albumID, playURL and duration stay empty.
    page.contentType = "R";
    page.artistname = "Nila Rahman";
    page.artistID = "3101";
    EXPECT_THAT(album.toAlbumDataModel("5101"), HasFieldsOf(page));

    const auto bare =
        json::decode<AlbumSongsResponse>(R"({"status":"200","message":"Success","type":"R","data":[]})");
    // Stops the test before dereferencing a failed decode.
    ASSERT_TRUE(bare);
    AlbumDataModel fromBare = emptyAlbum();
    fromBare.contentType = "R";
    // With no album fields and an empty data list, only the reply's contentType survives.
    EXPECT_THAT(bare->toAlbumDataModel(""), HasFieldsOf(fromBare));
}

TEST(FavouriteItem, ToSongTakesTheFirstNonEmptyArtistName) {
    const auto reply = test::decodeFixture<FavouriteFetchResponse>("FavouriteFetchResponse");
    const SongDataModel first = reply.data[0].toSongDataModel();
    EXPECT_EQ(first.artistname, "Nila Rahman");
    // Like toSongDataModel on a song, trackType and podcastShowCode stay absent and isRBT is
    // false.
    EXPECT_EQ(first.trackType, std::nullopt);
    EXPECT_EQ(first.podcastShowCode, std::nullopt);
    EXPECT_FALSE(first.isRBT);
    EXPECT_EQ(first.playListID, "6101");
    EXPECT_EQ(first.playURL, "music/5101/71001-rain-on-tin-roofs.mp3");

    struct Case {
        Text artistname;
        Text artist;
        Text expected;
    };
    // An absent artistname stays absent; a non-empty one wins; an empty one is replaced only by a
    // non-empty artist, otherwise it stays "".
    const Case cases[] = {
        {std::nullopt, "", std::nullopt},        {std::nullopt, std::nullopt, std::nullopt},
        {"Own Name", "Nila Rahman", "Own Name"}, {"", std::nullopt, ""},
        {"", "Nila Rahman", "Nila Rahman"},
    };
    for (const Case& c : cases) {
        // A fresh copy of the third item each pass, so one case's names never leak into the next.
        FavouriteResponseModel item = reply.data[2];
        item.artistname = c.artistname;
        item.artist = c.artist;
        EXPECT_EQ(item.toSongDataModel().artistname, c.expected);
    }
}

TEST(VideoReplyItem, ToVideoShowsTheFavTextInPlaceOfANumericArtist) {
    VideoModel item = test::decodeFixture<PopularVideoResponse>("PopularVideoResponse").data[0];
    // A marker value, so any substitution of fav for artist is visible.
    item.fav = "fav-text";
    VideoDataModel expected = emptyVideo();
    expected.contentID = "91001";
    expected.albumID = "5101";
    expected.artistID = "3101";
    expected.artistname = "Nila Rahman";
    expected.albumName = "Monsoon Letters";
    // Taken from the decoded item so the expectation does not repeat the sample's image URL.
    expected.image = item.image;
    expected.title = "Rain on Tin Roofs (Official Video)";
    expected.contentType = "V";
    expected.duration = "236";
    expected.artist = "Nila Rahman";
    expected.type = "V";
    expected.playURL = "video/91001.mp4";
    EXPECT_THAT(item.toVideoDataModel(), HasFieldsOf(expected));

    // Plain digits with an optional leading sign show the fav text; empty, mixed, space-led,
    // sign-only and decimal strings are shown as given, and so is the 20-digit string.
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
        // artistname always keeps the raw artist text, whether or not the shown artist was
        // replaced.
        EXPECT_EQ(video.artistname, artist);
    }
}

}  // namespace
}  // namespace varnoli
