// The episode the podcast page opens with, made from whatever was tapped.
#include "ModelTestSupport.h"

#include "models/DecimalText.h"
#include "models/catalogue/SearchResponse.h"
#include "models/feature/FeaturePodcastResponse.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "models/feature/PodcastHomeResponse.h"

#include <limits>

namespace varnoli {
namespace {

using test::HasFieldsOf;
using Text = std::optional<QString>;

// decimalInteger accepts at most one leading sign, then only ASCII digits, with no spaces, and the
// value must fit in qint64. Both qint64 limits are accepted, while one past either limit is
// rejected.
TEST(DecimalText, ReadsOnlyAWholeSignedDecimalNumber) {
    const std::pair<const char16_t*, std::optional<qint64>> readings[] = {
        {u"17", 17},
        {u"+17", 17},
        {u"-5", -5},
        {u"0", 0},
        {u"-0", 0},
        {u"007", 7},
        {u"9223372036854775807", std::numeric_limits<qint64>::max()},
        {u"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {u"9223372036854775808", std::nullopt},
        {u"-9223372036854775809", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"", std::nullopt},
        {u"+", std::nullopt},
        {u"-", std::nullopt},
        {u" 17", std::nullopt},
        {u"17 ", std::nullopt},
        {u"17a", std::nullopt},
        {u"a17", std::nullopt},
        {u"1.0", std::nullopt},
        {u"1e3", std::nullopt},
        {u"--1", std::nullopt},
        {u"+-1", std::nullopt},
        {u"0x1F", std::nullopt},
        {u"\u0661\u0662", std::nullopt},  // digits of another script
        {u"\uFF11\uFF17", std::nullopt},  // full-width digits
    };
    for (const auto& [text, expected] : readings) {
        // The raw UTF-16 literal is read as a view, so the non-ASCII digits reach the reader
        // unchanged.
        EXPECT_EQ(decimalInteger(QStringView(text)), expected) << QString::fromUtf16(text).toStdString();
    }
}

// The episode most converters are expected to produce, with only these five fields and sort set.
EpisodeModel expectedEpisode(qint64 id, const QString& name, const QString& image, const QString& details,
                             const QString& contentType) {
    EpisodeModel episode;
    episode.id = id;
    episode.name = name;
    episode.imageURL = image;
    episode.details = details;
    episode.contentType = contentType;
    // The converters that use this helper set sort to 2.
    episode.sort = 2;
    return episode;
}

// The id is read from the album id when that is not empty, and from the content id otherwise. Text
// that is not a whole decimal number gives 0 rather than falling back. So "abc" with "456" gives
// 0, and so does a content id with a leading space.
TEST(EpisodeFromAlbum, NamesTheEpisodeByAlbumIdElseContentId) {
    const std::tuple<const char*, const char*, qint64> ids[] = {
        {"123", "456", 123}, {"", "456", 456}, {"abc", "456", 0}, {"", "", 0}, {"", " 456", 0},
    };
    for (const auto& [albumID, contentID, id] : ids) {
        AlbumDataModel album;
        album.albumID = albumID;
        album.contentID = contentID;
        album.title = "Tea Stall Talks";
        album.image = "s.jpg";
        album.artistname = "Rumana Haque";
        // The content type is copied as given, neither split nor upper-cased.
        album.contentType = "PDJG";
        album.duration = "30:00";
        EXPECT_THAT(EpisodeModel::fromAlbum(album),
                    HasFieldsOf(expectedEpisode(id, "Tea Stall Talks", "s.jpg", "Rumana Haque", "PDJG")))
            << albumID << "/" << contentID;
    }
}

TEST(EpisodeFromPodcastItem, CopiesTheEpisodeAndReadsItsIdStrictly) {
    // Takes the second item of the first section in the fixture.
    PodcastHomePatchItem item =
        test::decodeFixture<PodcastHomeResponse>("PodcastHomeResponse").data[0].data[1];
    EpisodeModel expected;
    expected.id = 4102;
    expected.showID = "402";
    expected.code = "KT";
    expected.name = "Episode 13: Street Food Stories";
    expected.imageURL = item.imageURL;
    expected.details = item.about;
    expected.contentType = "PDKT";
    expected.fav = "0";
    expected.sort = 2;
    EXPECT_THAT(EpisodeModel::fromPodcastItem(item), HasFieldsOf(expected));

    // Same strict reading as decimalInteger: a padded, malformed or out-of-range id becomes 0.
    const std::pair<const char*, qint64> ids[] = {
        {"+17", 17}, {"-5", -5}, {" 17", 0}, {"17a", 0}, {"+", 0}, {"92233720368547758070", 0},
    };
    for (const auto& [text, id] : ids) {
        item.episodeID = text;
        EXPECT_EQ(EpisodeModel::fromPodcastItem(item).id, id) << text;
    }
}

TEST(EpisodeFromFeaturedItem, PutsInItsOwnContentTypeWhenNoneIsGiven) {
    // A default item with no content type gets "PDJG" filled in, and every other field is left
    // empty.
    EXPECT_THAT(EpisodeModel::fromFeaturePodcast(FPodcastModel{}),
                HasFieldsOf(expectedEpisode(0, "", "", "", "PDJG")));

    const auto featured = test::decodeFixture<FeaturePodcastResponse>("FeaturePodcastResponse");
    const FPodcastModel& item = featured.data->at(0).data->at(0);
    EpisodeModel expected = expectedEpisode(4103, "Episode 14: Rooftop Gardens", item.imageURL.value(),
                                            item.about.value(), "PDJG");
    expected.showID = "401";
    EXPECT_THAT(EpisodeModel::fromFeaturePodcast(item), HasFieldsOf(expected));
}

// Only an exact, case-sensitive "LM" track type makes the content id the episode id. Otherwise the
// album id is used when it is not empty, and the content id when it is. So "lm" gives 12, and a
// live tile with no content id gives 0 even though it has an album id.
TEST(EpisodeFromHomeTile, ALiveTileIsItsOwnEpisodeOthersNameTheirAlbum) {
    struct Case {
        Text trackType;
        Text albumID;
        Text contentID;
        qint64 id;
    };
    const Case cases[] = {
        {"LM", "12", "789", 789},
        {"lm", "12", "789", 12},
        {std::nullopt, "12", "789", 12},
        {std::nullopt, "", "789", 789},
        {std::nullopt, "", std::nullopt, 0},
        {"LM", "12", std::nullopt, 0},
        {std::nullopt, "x12", "789", 0},
    };
    for (const Case& c : cases) {
        PatchModel tile;
        tile.image = "live.jpg";
        tile.title = "Tea Stall Talks Live";
        tile.contentType = "PDJG";
        tile.trackType = c.trackType;
        tile.albumID = c.albumID;
        tile.contentID = c.contentID;
        EXPECT_EQ(EpisodeModel::fromPatch(tile).id, c.id) << c.trackType.value_or("-").toStdString();
    }
}

TEST(EpisodeFromHomeTile, CarriesPaidAndFavouriteMarksWithFallbacks) {
    // The live tile is the first item of the seventh section of the home fixture.
    const PatchModel live = test::decodeFixture<HomeResponse>("HomeResponse").data[6].data[0];
    EXPECT_THAT(EpisodeModel::fromPatch(live),
                HasFieldsOf(expectedEpisode(4103, "Tea Stall Talks Live", live.image, "", "PDJG")));

    PatchModel paid = live;
    paid.isPaid = true;
    paid.fav = "1";
    const EpisodeModel episode = EpisodeModel::fromPatch(paid);
    EXPECT_TRUE(episode.isPaid);
    EXPECT_EQ(episode.fav, "1");
    // isPaid and fav are carried over, but isPaid does not set isCommentPaid.
    EXPECT_FALSE(episode.isCommentPaid);
}

// A tile of a podcast section may lack the title or content type the page
// needs; it still opens, with a featured item's fallbacks.
TEST(EpisodeFromHomeTile, ATileWithoutTitleOrContentTypeStillOpens) {
    PatchModel tile;
    tile.image = "show.jpg";
    tile.contentID = "401";
    const EpisodeModel episode = EpisodeModel::fromPatch(tile);
    // A tile with only an image and a content id still gets that id and the default content type.
    EXPECT_THAT(episode, HasFieldsOf(expectedEpisode(401, "", "show.jpg", "", "PDJG")));
}

TEST(EpisodeFromShow, StandsForTheWholeShow) {
    const PodcastModel show = test::decodeFixture<PodcastAudioResponse>("PodcastAudioResponse").data;
    ASSERT_EQ(show.episodeList.size(), 3);
    EpisodeModel expected;
    expected.id = 401;
    expected.showID = "JG";
    expected.code = "JG";
    expected.name = "Tea Stall Talks";
    expected.imageURL = show.imageURL;
    expected.details = show.about;
    expected.contentType = "PDJG";
    expected.isPaid = true;
    expected.isCommentPaid = true;
    // The whole show becomes one episode: id 401, show id and code both "JG", and both paid flags
    // set.
    EXPECT_THAT(EpisodeModel::fromPodcast(show), HasFieldsOf(expected));
}

TEST(EpisodeFromSearchHit, NamesTheEpisodeByAlbumIdUnlessEmpty) {
    const auto search = test::decodeFixture<SearchResponse>("SearchResponse");
    SearchContent hit = search.data->podcastEpisode->data->at(0);
    EpisodeModel expected = expectedEpisode(4102, "Episode 13: Street Food Stories", hit.image, "", "PDJG");
    expected.code = "JG";
    EXPECT_THAT(EpisodeModel::fromSearchContent(hit), HasFieldsOf(expected));

    // With the album id empty, the content id gives the id. With no type, the code stays empty,
    // and the artist name becomes the details.
    hit.albumID = "";
    hit.contentID = "55";
    hit.type.reset();
    hit.artistname = "Rumana Haque";
    const EpisodeModel episode = EpisodeModel::fromSearchContent(hit);
    EXPECT_EQ(episode.id, 55);
    EXPECT_EQ(episode.code, QString());
    EXPECT_EQ(episode.details, "Rumana Haque");
}

}  // namespace
}  // namespace varnoli
