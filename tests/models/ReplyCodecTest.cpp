// Every reply model against its sample body: the body decodes and encodes
// back to the same JSON with keys in table order, and small changes to it
// fail the whole reply at the right path or are tolerated as absent.
#include "ModelTestSupport.h"

#include "EveryReply.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <expected>
#include <functional>
#include <map>
#include <string>

namespace varnoli {
namespace {

using Json = nlohmann::ordered_json;
using Reencode = std::function<std::expected<QByteArray, json::DecodeError>(QByteArrayView)>;

template <class T>
std::expected<QByteArray, json::DecodeError> reencode(QByteArrayView body) {
    // A decode error is passed on unchanged, keeping the path that the mutation tests check.
    auto decoded = json::decode<T>(body);
    if (!decoded) {
        return std::unexpected(decoded.error());
    }
    return json::encode(*decoded);
}

// Each reply's sample body is named after the reply.
const std::map<std::string, Reencode>& replies() {
    // Built once on first use; forEveryReply visits each reply type, and emplace keeps the first
    // entry if two replies share a name.
    static const std::map<std::string, Reencode> all = [] {
        std::map<std::string, Reencode> byName;
        test::forEveryReply([&]<class Model>(const test::Reply<Model>& reply) {
            // Stores the reencode instantiation for this reply type, so lookups by name need no
            // type.
            byName.emplace(reply.name, reencode<Model>);
        });
        return byName;
    }();
    return all;
}

// ordered_json keeps key order and compares objects in that order, so re-encoded keys out of table
// order make two parses unequal.
Json parse(QByteArrayView bytes) {
    return Json::parse(bytes.begin(), bytes.end());
}

QByteArray dump(const Json& value) {
    // dump writes compact JSON, which is what the decoder is fed after a mutation.
    return QByteArray::fromStdString(value.dump());
}

// The sample bodies hold only keys of their tables, in table order, and no
// nulls, so a lossless decode gives back exactly the body.
class SampleBody : public testing::TestWithParam<std::string> {};

TEST_P(SampleBody, DecodesAndEncodesBackToTheSameJsonInKeyOrder) {
    // The test parameter is both the fixture file name and the key into replies().
    const QByteArray body = test::fixture(GetParam().c_str());
    const auto encoded = replies().at(GetParam())(body);
    ASSERT_TRUE(encoded) << encoded.error().description().toStdString();
    // Comparing parsed JSON ignores the fixture's whitespace but not its values, types or key
    // order.
    EXPECT_EQ(parse(*encoded), parse(body)) << encoded->toStdString();
}

std::vector<std::string> replyNames() {
    // Names come out in the map's sorted order, and each one becomes a test name.
    std::vector<std::string> names;
    for (const auto& [name, reencode] : replies()) {
        names.push_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryReply, SampleBody, testing::ValuesIn(replyNames()),
                         [](const testing::TestParamInfo<std::string>& testInfo) { return testInfo.param; });

// Drop removes the key, Null sets it to null, and Set replaces it with the mutation's value.
enum class Change { Drop, Null, Set };

struct Mutation {
    const char* reply;
    const char* pointer;  // JSON pointer into the sample body
    Change change;
    Json value;           // for Set
    const char* failsAt;  // the error path, or nullptr when the reply still decodes
};

std::ostream& operator<<(std::ostream& out, const Mutation& m) {
    // Lets gtest print a mutation as its reply, pointer and expected outcome instead of raw bytes.
    return out << m.reply << " " << m.pointer << (m.failsAt ? " fails" : " decodes");
}

// A tolerated change reads as absent or is ignored, so the reply encodes as
// the sample body without the changed key.
const Mutation kMutations[] = {
    // Home feed and section details.
    {"HomeResponse", "/data", Change::Drop, {}, "data"},
    {"HomeResponse", "/total", Change::Set, "18", "total"},
    {"HomeResponse", "/data/2/Data/1/image", Change::Drop, {}, "data[2].Data[1].image"},
    {"HomeResponse", "/data/2/Data/1/image", Change::Null, {}, "data[2].Data[1].image"},
    {"HomeResponse", "/data/0/Design", Change::Null, {}, "data[0].Design"},
    {"HomeResponse", "/data/0/Design", Change::Set, 3, "data[0].Design"},
    {"HomeResponse", "/data/2/Data/0/PlayCount", Change::Set, "12", "data[2].Data[0].PlayCount"},
    {"HomeResponse", "/data/2/Data/0/IsPaid", Change::Set, 1, "data[2].Data[0].IsPaid"},
    {"HomeResponse", "/data/2/Data/0/PlayCount", Change::Set, 4.5, "data[2].Data[0].PlayCount"},
    {"HomeResponse", "/MonthlyListener", Change::Null, {}, nullptr},
    {"HomeResponse", "/data/2/Data/0/ContentID", Change::Null, {}, nullptr},
    {"HomeResponse", "/data/2/Data/0/Artist", Change::Drop, {}, nullptr},
    {"HomeResponse", "/data/2/Data/0/patchCode", Change::Set, "PT1003", nullptr},
    {"PatchResponse", "/data", Change::Set, Json::array(), "data"},
    {"PatchResponse", "/total", Change::Drop, {}, "total"},
    {"PatchResponse", "/data/Data/3/Seekable", Change::Set, "true", "data.Data[3].Seekable"},
    {"PatchResponse", "/type", Change::Drop, {}, nullptr},
    // Search.
    {"SearchResponse", "/data/Track/data/1/Duration", Change::Drop, {}, "data.Track.data[1].Duration"},
    {"SearchResponse", "/data/Track/data/0/ClientValue", Change::Set, "2", "data.Track.data[0].ClientValue"},
    {"SearchResponse", "/data/Album", Change::Set, Json::array(), "data.Album"},
    {"SearchResponse", "/data/PodcastEpisode/type", Change::Set, false, "data.PodcastEpisode.type"},
    {"SearchResponse", "/data", Change::Null, {}, nullptr},
    {"SearchResponse", "/data/Video/data", Change::Null, {}, nullptr},
    {"SearchResponse", "/data/Track/data/0/artistname", Change::Set, "Someone Else", nullptr},
    {"SearchResponse", "/data/Track/data/0/PlayURL", Change::Set, "music/x.mp3", nullptr},
    {"SearchResponse", "/data/artist", Change::Set, Json::object(), nullptr},
    // Single track and streaming path.
    {"TrackResponse", "/data/labelname", Change::Drop, {}, "data.labelname"},
    {"TrackResponse", "/isPaid", Change::Set, 1, "isPaid"},
    {"TrackResponse", "/data", Change::Set, Json::array(), "data"},
    {"TrackResponse", "/data/AlbumID", Change::Set, "5101", nullptr},
    {"TrackResponse", "/follow", Change::Null, {}, nullptr},
    {"PlayURLResponse", "/Status", Change::Set, 200, "Status"},
    {"PlayURLResponse", "/Data", Change::Set, Json::object(), "Data"},
    {"PlayURLResponse", "/Data", Change::Null, {}, nullptr},
    {"PlayURLResponse", "/data", Change::Set, "https://elsewhere.example/a.mp3", nullptr},
    // Sign-in and operator token.
    {"LogInResponse", "/status", Change::Set, 200, "status"},
    {"LogInResponse", "/data", Change::Set, "session", "data"},
    {"LogInResponse", "/data/Token", Change::Set, true, "data.Token"},
    {"LogInResponse", "/data", Change::Null, {}, nullptr},
    {"LogInResponse", "/data/token", Change::Set, "other", nullptr},
    {"ZRTokenResponse", "/data/expire", Change::Set, "3600", "data.expire"},
    {"ZRTokenResponse", "/data/expire", Change::Set, 3600.5, "data.expire"},
    {"ZRTokenResponse", "/Message", Change::Set, 1, "Message"},
    {"ZRTokenResponse", "/data", Change::Set, Json::array(), "data"},
    {"ZRTokenResponse", "/data/accessToken", Change::Drop, {}, nullptr},
    {"ZRTokenResponse", "/message", Change::Set, "lower case", nullptr},
    // Albums and playlists.
    {"AlbumResponse", "/data/1/PlayUrl", Change::Null, {}, "data[1].PlayUrl"},
    {"AlbumResponse", "/data/0/releaseDate", Change::Drop, {}, "data[0].releaseDate"},
    {"AlbumResponse", "/data/0/TotalPlay", Change::Set, "182340", "data[0].TotalPlay"},
    {"AlbumResponse", "/fav", Change::Null, {}, "fav"},
    {"AlbumResponse", "/isPaid", Change::Set, 0, "isPaid"},
    {"AlbumResponse", "/data/0/UserPlayListId", Change::Set, "8801", nullptr},
    {"AlbumSongsResponse", "/isPaid", Change::Set, "false", "isPaid"},
    {"AlbumSongsResponse", "/albumName", Change::Set, 5, "albumName"},
    {"AlbumSongsResponse", "/data/2/artist", Change::Drop, {}, "data[2].artist"},
    {"AlbumSongsResponse", "/data/1/ContentID", Change::Drop, {}, "data[1].ContentID"},
    {"AlbumSongsResponse", "/isPaid", Change::Null, {}, nullptr},
    {"AlbumSongsResponse", "/data/0/releaseDate", Change::Null, {}, nullptr},
    {"AlbumSongsResponse", "/data/0/TrackType", Change::Set, "NA", nullptr},
    {"PlaylistResponse", "/image", Change::Drop, {}, "image"},
    {"PlaylistResponse", "/isPaid", Change::Null, {}, "isPaid"},
    {"PlaylistResponse", "/data/3/releaseDate", Change::Drop, {}, "data[3].releaseDate"},
    {"PlaylistResponse", "/data/0/UserPlayListId", Change::Set, 6101, "data[0].UserPlayListId"},
    {"PlaylistResponse", "/name", Change::Drop, {}, nullptr},
    {"PlaylistResponse", "/data/0/UserPlayListId", Change::Null, {}, nullptr},
    {"PlaylistResponse", "/data/1/artistname", Change::Set, "Someone Else", nullptr},
    {"UserPlaylistResponse", "/isPaid", Change::Set, "true", "isPaid"},
    {"UserPlaylistResponse", "/data/0/id", Change::Set, 8801, "data[0].id"},
    {"UserPlaylistResponse", "/data/0/Data/1/fav", Change::Set, 0, "data[0].Data[1].fav"},
    {"UserPlaylistResponse", "/data", Change::Null, {}, nullptr},
    {"UserPlaylistResponse", "/data/1/data", Change::Set, Json::array(), nullptr},
    // Artists.
    {"PopularArtistResponse", "/Total", Change::Set, "6", "Total"},
    {"PopularArtistResponse", "/data", Change::Set, Json::object(), "data"},
    {"PopularArtistResponse", "/data/4/Follower", Change::Drop, {}, "data[4].Follower"},
    {"PopularArtistResponse", "/data/1/Client", Change::Set, "2", "data[1].Client"},
    {"PopularArtistResponse", "/data/0/Id", Change::Drop, {}, "data[0].Id"},
    {"PopularArtistResponse", "/data/0/ArtistName", Change::Null, {}, nullptr},
    {"PopularArtistResponse", "/data/0/PlayUrl", Change::Drop, {}, nullptr},
    {"PopularArtistResponse", "/data/2/ContentID", Change::Set, "3103", nullptr},
    {"ArtistBanarResponse", "/follow", Change::Set, 1, "follow"},
    {"ArtistBanarResponse", "/PlayListId", Change::Drop, {}, "PlayListId"},
    {"ArtistSongResponse", "/MonthlyListener", Change::Drop, {}, "MonthlyListener"},
    {"ArtistSongResponse", "/total", Change::Set, 12.5, "total"},
    {"ArtistSongResponse", "/data/2/TotalPlay", Change::Drop, {}, "data[2].TotalPlay"},
    {"ArtistSongResponse", "/data/0/AlbumName", Change::Null, {}, nullptr},
    {"ArtistSongResponse", "/data/0/PlayUrl", Change::Drop, {}, nullptr},
    {"ArtistSummaryModel", "/artist/bio/summary", Change::Drop, {}, "artist.bio.summary"},
    {"ArtistSummaryModel", "/artist", Change::Null, {}, "artist"},
    {"ArtistSummaryModel", "/artist/bio", Change::Set, "text", "artist.bio"},
    {"ArtistSummaryModel", "/artist/bio/content", Change::Set, "The full story.", nullptr},
    {"ArtistSummaryModel", "/artist/stats", Change::Set, Json{{"listeners", "1200"}}, nullptr},
    // Podcasts.
    {"PodcastAudioResponse", "/data", Change::Set, Json::array(), "data"},
    {"PodcastAudioResponse", "/data/IsComingSoon", Change::Null, {}, "data.IsComingSoon"},
    {"PodcastAudioResponse", "/data/Id", Change::Set, "401", "data.Id"},
    {"PodcastAudioResponse", "/data/EpisodeList/0/ShowId", Change::Set, 401, "data.EpisodeList[0].ShowId"},
    {"PodcastAudioResponse",
     "/data/EpisodeList/2/TrackList/1/Details",
     Change::Null,
     {},
     "data.EpisodeList[2].TrackList[1].Details"},
    {"PodcastAudioResponse",
     "/data/EpisodeList/2/TrackList/0/CeateDate",
     Change::Drop,
     {},
     "data.EpisodeList[2].TrackList[0].CeateDate"},
    {"PodcastAudioResponse", "/data/EpisodeList/2/TrackList/0/IsPaid", Change::Set, "true",
     "data.EpisodeList[2].TrackList[0].IsPaid"},
    {"PodcastHomeResponse", "/data/0/Data/1/EndDate", Change::Null, {}, "data[0].Data[1].EndDate"},
    {"PodcastHomeResponse", "/data/1/PatchType", Change::Drop, {}, "data[1].PatchType"},
    {"PodcastHomeResponse", "/data/2/Data/0/Sort", Change::Set, "1", "data[2].Data[0].Sort"},
    {"PodcastHomeResponse", "/data/0/Data/0/TracktId", Change::Drop, {}, "data[0].Data[0].TracktId"},
    {"PodcastHomeResponse", "/data/0/Design", Change::Null, {}, nullptr},
    {"FeaturePodcastResponse", "/data/0/Data/0/Sort", Change::Set, "2", "data[0].Data[0].Sort"},
    {"FeaturePodcastResponse", "/data/0/Data/1/EpisodeId", Change::Set, 123, "data[0].Data[1].EpisodeId"},
    {"FeaturePodcastResponse", "/data/0/Data/0/Seekable", Change::Set, "true", "data[0].Data[0].Seekable"},
    {"FeaturePodcastResponse", "/data", Change::Null, {}, nullptr},
    {"FeaturePodcastResponse", "/data/0/Data/0/IsPaid", Change::Null, {}, nullptr},
    {"FeaturePodcastResponse", "/data/0/Data/0/TracktId", Change::Drop, {}, nullptr},
    // Favourites and radio.
    {"FavouriteFetchResponse", "/isPaid", Change::Drop, {}, "isPaid"},
    {"FavouriteFetchResponse", "/data/2/ClientValue", Change::Drop, {}, "data[2].ClientValue"},
    {"FavouriteFetchResponse", "/data/0/PlayCount", Change::Set, "48210", "data[0].PlayCount"},
    {"FavouriteFetchResponse", "/data/1/IsPaid", Change::Set, 0, "data[1].IsPaid"},
    {"FavouriteFetchResponse", "/fav", Change::Drop, {}, nullptr},
    {"FavouriteFetchResponse", "/data/0/artistname", Change::Set, "Someone Else", nullptr},
    {"FavouriteResponse", "/ContentId", Change::Drop, {}, "ContentId"},
    {"FavouriteResponse", "/Type", Change::Null, {}, "Type"},
    {"FavouriteResponse", "/Status", Change::Set, true, "Status"},
    {"SuccessResponse", "/Status", Change::Set, 200, "Status"},
    {"SuccessResponse", "/Message", Change::Null, {}, nullptr},
    {"SuccessResponse", "/status", Change::Set, "ignored", nullptr},
    {"RadioResponse", "/data/1/TeaserUrl", Change::Drop, {}, "data[1].TeaserUrl"},
    {"RadioResponse", "/data/0/Banner", Change::Null, {}, "data[0].Banner"},
    {"RadioResponse", "/data/2/Seekable", Change::Set, 0, "data[2].Seekable"},
    {"RadioResponse", "/banner", Change::Null, {}, nullptr},
    {"RadioResponse", "/data/2/TrackType", Change::Null, {}, nullptr},
    {"RadioResponse", "/data/0/artistname", Change::Set, "Someone", nullptr},
    // Caller tunes.
    {"RBTResponse", "/status", Change::Set, "200", "status"},
    {"RBTResponse", "/totalRecords", Change::Drop, {}, "totalRecords"},
    {"RBTResponse", "/data/1/isTune", Change::Set, 0, "data[1].isTune"},
    {"RBTResponse", "/data/0/contentId", Change::Drop, {}, "data[0].contentId"},
    {"RBTResponse", "/error", Change::Null, {}, nullptr},
    {"RBTSetResponse", "/data", Change::Set, Json::array(), "data"},
    {"RBTSetResponse", "/data/message", Change::Drop, {}, "data.message"},
    {"RBTSetResponse", "/totalRecords", Change::Set, "1", "totalRecords"},
    {"RBTSetResponse", "/message", Change::Null, {}, nullptr},
    {"RBTSetResponse", "/error", Change::Drop, {}, nullptr},
    {"PivorellResponse", "/data/pwaUrl", Change::Drop, {}, "data.pwaUrl"},
    {"PivorellResponse", "/data/redirectUrl", Change::Null, {}, "data.redirectUrl"},
    {"PivorellResponse", "/status", Change::Set, 200, "status"},
    // Lists of the home and search screens.
    {"TopTrendingResponse", "/data/1/duration", Change::Drop, {}, "data[1].duration"},
    {"TopTrendingResponse", "/data/0/title", Change::Null, {}, "data[0].title"},
    {"TopTrendingResponse", "/data/0/TotalStream", Change::Set, 30112, "data[0].TotalStream"},
    {"TopTrendingResponse", "/isPaid", Change::Set, "true", "isPaid"},
    {"TopTrendingResponse", "/data", Change::Null, {}, nullptr},
    {"TopTrendingResponse", "/data/0/AlbumName", Change::Set, "Salt and Saffron", nullptr},
    {"PopularVideoResponse", "/data", Change::Null, {}, "data"},
    {"PopularVideoResponse", "/data/1/ClientValue", Change::Drop, {}, "data[1].ClientValue"},
    {"PopularVideoResponse", "/data/0/PlayCount", Change::Set, 1.5, "data[0].PlayCount"},
    {"PopularVideoResponse", "/data/2/Duration", Change::Drop, {}, "data[2].Duration"},
    {"PopularVideoResponse", "/data/0/imageWeb", Change::Null, {}, nullptr},
    {"LatestReleseResponse", "/data", Change::Null, {}, "data"},
    {"LatestReleseResponse", "/data/0/copyright", Change::Drop, {}, "data[0].copyright"},
    {"LatestReleseResponse", "/data/1/duration", Change::Set, 239, "data[1].duration"},
    {"LatestReleseResponse", "/data/0/playUrl", Change::Drop, {}, nullptr},
    {"LatestReleseResponse", "/data/0/PlayUrl", Change::Set, "music/x.mp3", nullptr},
};

class ChangedBody : public testing::TestWithParam<Mutation> {};

TEST_P(ChangedBody, FailsAtThePathOrReadsAsAbsent) {
    const Mutation& m = GetParam();
    const Json sample = parse(test::fixture(m.reply));
    const Json::json_pointer pointer(m.pointer);
    Json changed = sample;
    switch (m.change) {
        case Change::Drop:
            // A drop of a key the sample lacks would test nothing, so it fails the test.
            ASSERT_TRUE(changed.contains(pointer)) << "nothing to drop";
            // Erases the last pointer token from its parent object; for "/data/2/Data/1/image"
            // that is "image" in data[2].Data[1].
            changed[pointer.parent_pointer()].erase(pointer.back());
            break;
        case Change::Null:
            // Assigning through a JSON pointer creates the key if the sample lacks it, so Null and
            // Set can also add a new key.
            changed[pointer] = nullptr;
            break;
        case Change::Set:
            changed[pointer] = m.value;
            break;
    }

    const auto encoded = replies().at(m.reply)(dump(changed));
    if (m.failsAt) {
        ASSERT_FALSE(encoded) << "decoded: " << encoded->toStdString();
        // Error paths use dotted keys and bracketed indexes, so "/data/2/Data/1/image" fails at
        // "data[2].Data[1].image".
        EXPECT_EQ(encoded.error().path, QString::fromLatin1(m.failsAt));
    } else {
        ASSERT_TRUE(encoded) << encoded.error().description().toStdString();
        // Dropped, nulled or set, a tolerated key is absent from the re-encoding, so the
        // expectation is the sample without it; a key the sample never had leaves the sample
        // unchanged.
        Json expected = sample;
        if (expected.contains(pointer)) {
            expected[pointer.parent_pointer()].erase(pointer.back());
        }
        EXPECT_EQ(parse(*encoded), expected);
    }
}

std::string mutationName(const testing::TestParamInfo<Mutation>& info) {
    // The index keeps repeated pointers unique: "HomeResponse" with "/data/2/Data/1/image" at
    // index 2 becomes "HomeResponse_data_2_Data_1_image_2".
    std::string name = std::string(info.param.reply) + info.param.pointer + "_" + std::to_string(info.index);
    for (char& c : name) {
        // The cast keeps isalnum away from negative char values, where it is undefined.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryReply, ChangedBody, testing::ValuesIn(kMutations), mutationName);

TEST(ReplyBody, AnEmptyObjectDecodesOnlyWhereEveryKeyIsOptional) {
    // Only these replies are checked; those marked true must decode an empty object and encode it
    // back.
    const std::map<std::string, bool> decodes{
        {"FeaturePodcastResponse", true}, {"LogInResponse", true},      {"PlayURLResponse", true},
        {"SearchResponse", true},         {"SuccessResponse", true},    {"TopTrendingResponse", true},
        {"UserPlaylistResponse", true},   {"ZRTokenResponse", true},    {"HomeResponse", false},
        {"ArtistSummaryModel", false},    {"FavouriteResponse", false}, {"RBTSetResponse", false},
    };
    for (const auto& [reply, expected] : decodes) {
        const auto encoded = replies().at(reply)("{}");
        EXPECT_EQ(encoded.has_value(), expected) << reply;
        if (encoded) {
            // Re-encoding to "{}" shows that absent keys are not written and no defaults are
            // filled in.
            EXPECT_EQ(*encoded, "{}") << reply;
        }
    }
}

TEST(ReplyBody, AListAsTheWholeBodyFails) {
    for (const auto& [reply, reencode] : replies()) {
        // Every reply must reject a list as its whole body, even one holding an empty object.
        const auto encoded = reencode("[{}]");
        ASSERT_FALSE(encoded) << reply;
        // An empty error path means the failure is reported at the root of the body.
        EXPECT_TRUE(encoded.error().path.isEmpty()) << reply;
    }
}

}  // namespace
}  // namespace varnoli
