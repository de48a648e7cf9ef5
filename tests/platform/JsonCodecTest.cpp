/*
 * Tests the JSON codec driven by field tables: each model lists, in `jsonFields()`, the key for
 * each coded member with a pointer to it. `decode` yields either the whole model or one error
 * carrying a path and a reason, and `encode` writes keys in table order, leaving absent optionals
 * out. The failure cases pin the path syntax (members by key, list items by `[n]`, the top level
 * as an empty path) and the integer rules. A separate test covers the compile-time key index the
 * codec uses to find a key's table position.
 */
#include "platform/json/Codec.h"

#include <gtest/gtest.h>

namespace varnoli::json {
namespace {

// `notCoded` has no table entry, so decoding must leave its initialiser alone. The capitalised
// "Title" key shows keys are matched exactly as the table spells them.
struct Track {
    QString title;
    std::optional<QString> artist;
    qint64 plays = 0;
    std::optional<double> rating;
    bool liked = false;
    QString notCoded = QStringLiteral("untouched");

    // Table order is also the encoding order and the order in which faults are reported.
    static constexpr auto jsonFields() {
        return std::tuple{field("Title", &Track::title), field("artist", &Track::artist),
                          field("plays", &Track::plays), field("rating", &Track::rating),
                          field("liked", &Track::liked)};
    }
};

// Nests a list of Track and an optional list of optional strings, covering both an absent list and
// null elements inside a present one.
struct Album {
    QString name;
    QList<Track> tracks;
    std::optional<QList<std::optional<QString>>> tags;

    static constexpr auto jsonFields() {
        return std::tuple{field("name", &Album::name), field("tracks", &Album::tracks),
                          field("tags", &Album::tags)};
    }
};

// Written in table order with every optional present, so decoding and re-encoding it must give
// back the same text byte for byte.
constexpr auto kTrack = R"({"Title":"Blue","artist":"Ana","plays":12,"rating":4.5,"liked":true})";

TEST(JsonCodec, DecodesEveryCodedMemberAndIgnoresUnknownKeys) {
    // The unknown "extra" key holds nested values, so skipping it must pass over a whole array and
    // object.
    const auto track = decode<Track>(
        R"({"Title":"Blue","artist":"Ana","plays":12,"rating":4.5,"liked":true,"extra":[1,{}]})");
    ASSERT_TRUE(track.has_value()) << track.error().description().toStdString();
    EXPECT_EQ(track->title, "Blue");
    EXPECT_EQ(track->artist, "Ana");
    EXPECT_EQ(track->plays, 12);
    EXPECT_EQ(track->rating, 4.5);
    EXPECT_TRUE(track->liked);
    EXPECT_EQ(track->notCoded, "untouched");
}

TEST(JsonCodec, AbsentOrNullOptionalsStayAbsent) {
    // Both a missing key and an explicit null leave an optional empty, while the required keys are
    // present in both bodies.
    for (const char* body : {R"({"Title":"x","plays":1,"liked":false})",
                             R"({"Title":"x","artist":null,"plays":1,"rating":null,"liked":false})"}) {
        const auto track = decode<Track>(body);
        ASSERT_TRUE(track.has_value()) << body;
        EXPECT_FALSE(track->artist.has_value()) << body;
        EXPECT_FALSE(track->rating.has_value()) << body;
    }
}

// `path` is the exact error path expected and `reason` a substring of the error's reason.
struct FailureCase {
    const char* body;
    const char* path;
    const char* reason;
};

// Prints the body, so a failing case is identified by its JSON.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.body;
}

class JsonCodecFailure : public ::testing::TestWithParam<FailureCase> {};

// Any fault fails the whole decode; there is no partial Album to inspect.
TEST_P(JsonCodecFailure, FailsTheWholeReplyNamingThePath) {
    const auto album = decode<Album>(GetParam().body);
    ASSERT_FALSE(album.has_value());
    EXPECT_EQ(album.error().path.toStdString(), GetParam().path);
    EXPECT_TRUE(album.error().reason.contains(QLatin1String(GetParam().reason)))
        << album.error().reason.toStdString();
}

// A fault deep in the tree names its full path, e.g. the second track spelling "title" in lower
// case is reported as tracks[1].Title missing. Integers reject strings, fractions, values beyond
// qint64 and doubles too large for it, and a malformed or empty body fails at the empty path.
INSTANTIATE_TEST_SUITE_P(
    Rules, JsonCodecFailure,
    ::testing::Values(
        FailureCase{R"({"tracks":[]})", "name", "missing required key"},
        FailureCase{R"({"name":null,"tracks":[]})", "name", "null where a value is required"},
        FailureCase{R"({"name":7,"tracks":[]})", "name", "expected a string, found a number"},
        FailureCase{R"({"name":"n","tracks":{}})", "tracks", "expected an array, found an object"},
        FailureCase{
            R"({"name":"n","tracks":[{"Title":"a","plays":1,"liked":true},{"title":"b","plays":1,"liked":true}]})",
            "tracks[1].Title", "missing required key"},
        FailureCase{R"({"name":"n","tracks":[{"Title":"a","plays":"1","liked":true}]})", "tracks[0].plays",
                    "expected an integer, found a string"},
        FailureCase{R"({"name":"n","tracks":[{"Title":"a","plays":1.5,"liked":true}]})", "tracks[0].plays",
                    "fraction"},
        FailureCase{R"({"name":"n","tracks":[{"Title":"a","plays":18446744073709551615,"liked":true}]})",
                    "tracks[0].plays", "out of the signed 64-bit range"},
        FailureCase{R"({"name":"n","tracks":[{"Title":"a","plays":1e300,"liked":true}]})", "tracks[0].plays",
                    "too large"},
        FailureCase{R"({"name":"n","tracks":[{"Title":"a","plays":1,"liked":1}]})", "tracks[0].liked",
                    "expected a Boolean"},
        FailureCase{R"({"name":"n","tracks":[],"tags":["a",3]})", "tags[1]", "expected a string"},
        FailureCase{R"([])", "", "expected an object, found an array"},
        FailureCase{R"({"name":"n",)", "", "not valid JSON"}, FailureCase{"", "", "the body is empty"}));

// A real number with no fractional part decodes as an integer: "12.0" and "1.2e1" both give 12.
// The last value is 2^53, which a double still holds exactly.
TEST(JsonCodec, WholeNumbersWrittenAsRealsAreIntegers) {
    for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, qint64>>{
             {"12", 12}, {"12.0", 12}, {"1.2e1", 12}, {"-3", -3}, {"9007199254740992.0", 9007199254740992}}) {
        // Splices each number text in as the value of "plays".
        const QByteArray body = QByteArray(R"({"Title":"x","plays":)") + text + R"(,"liked":false})";
        const auto track = decode<Track>(body);
        ASSERT_TRUE(track.has_value()) << text;
        EXPECT_EQ(track->plays, expected) << text;
    }
}

TEST(JsonCodec, NullElementsOfAListOfOptionalsAreAbsent) {
    const auto album = decode<Album>(R"({"name":"n","tracks":[],"tags":["a",null,"b"]})");
    ASSERT_TRUE(album.has_value());
    ASSERT_TRUE(album->tags.has_value());
    // Null elements stay in place as nullopt, so the list keeps its length and order.
    EXPECT_EQ(*album->tags,
              (QList<std::optional<QString>>{QStringLiteral("a"), std::nullopt, QStringLiteral("b")}));
}

// Absent optionals are left out entirely rather than written as null; non-ASCII text is written as
// is and only the quotes are escaped.
TEST(JsonCodec, EncodesTableKeysInOrderLeavingAbsentOptionalsOut) {
    Track track;
    track.title = QStringLiteral("Grüße \"q\"");
    track.plays = 3;
    EXPECT_EQ(encode(track), QByteArray(R"({"Title":"Grüße \"q\"","plays":3,"liked":false})"));

    const auto decoded = decode<Track>(kTrack);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(encode(*decoded), QByteArray(kTrack));
}

TEST(JsonCodec, EncodedModelDecodesBackToTheSameValue) {
    // Tags include a null element, so the round trip also covers null inside a list of optionals.
    Album album{QStringLiteral("Live"), {}, QList<std::optional<QString>>{QStringLiteral("x"), std::nullopt}};
    album.tracks.append(Track{QStringLiteral("One"), QStringLiteral("Bo"), 5, 3.25, true, {}});
    const auto back = decode<Album>(encode(album));
    ASSERT_TRUE(back.has_value()) << back.error().description().toStdString();
    EXPECT_EQ(back->name, album.name);
    EXPECT_EQ(back->tags, album.tags);
    ASSERT_EQ(back->tracks.size(), 1);
    EXPECT_EQ(back->tracks[0].artist, QStringLiteral("Bo"));
    EXPECT_EQ(back->tracks[0].rating, 3.25);
}

TEST(JsonCodec, OfARepeatedKeyTheFirstCounts) {
    // With "Title" given twice, the first value is kept and the later one ignored.
    const auto track = decode<Track>(R"({"Title":"first","plays":1,"liked":true,"Title":"second"})");
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->title, "first");
}

// Both members are wrong, but the error names the one first in the table, not the one first in the
// text.
TEST(JsonCodec, OfSeveralFaultsTheOneFirstInTheTableIsNamed) {
    // "tracks" comes first in the text, "name" first in the table.
    const auto album = decode<Album>(R"({"tracks":[{"Title":1}],"name":7})");
    ASSERT_FALSE(album.has_value());
    EXPECT_EQ(album.error().path, "name");
}

TEST(JsonKeyIndex, FindsEveryKeyOfItsTableAndNothingElse) {
    // The strangers below are near misses of real keys: case changes, a prefix, an extension, a
    // changed last letter and the empty string, so a match must compare the whole key exactly.
    static constexpr std::array<std::string_view, 10> keys{
        "ContentID",    "ContentType",   "Type",  "type",     "PlayListId",
        "PlayListName", "PlayListImage", "image", "imageWeb", "ClientValue"};
    static constexpr detail::KeyIndex<keys.size()> index{keys};
    for (std::size_t position = 0; position < keys.size(); ++position) {
        EXPECT_EQ(index.find(keys[position]), position) << keys[position];
    }
    for (const std::string_view stranger :
         {"", "contentid", "Content", "ContentIDs", "TYPE", "imag", "images", "PlayListIe", "ClientValuf"}) {
        EXPECT_EQ(index.find(stranger), index.notFound) << stranger;
    }
}

TEST(JsonCodec, ErrorDescriptionNamesThePathAndReason) {
    // The first track's Title is a number, giving the path and reason that the description embeds.
    const auto album = decode<Album>(R"({"name":"n","tracks":[{"Title":1}]})");
    ASSERT_FALSE(album.has_value());
    EXPECT_EQ(album.error().description(),
              "The reply could not be decoded at tracks[0].Title: expected a string, found a number");
}

}  // namespace
}  // namespace varnoli::json
