/*
 * Checks how a content code goes from text to an opened page. contentCodeText undoes strict Base64
 * into UTF-8 text. parseContentCode splits that text into an identifier, a kind and, for podcasts,
 * a type. The wrapper's openRC runs both steps, then fetches the content and pushes its page.
 * Routed screens are placeholders whose class names and value lines are compared, requests go to a
 * stub provider, and a failure reaches the host as one recorded call naming its channel. A code
 * that does not decode changes nothing. A code that decodes but fails to parse has already created
 * a coordinator and hidden the bar.
 */
#include "entry/ZRWrapper.h"

#include "CoordinatorTest.h"

#include "coordinator/ContentCode.h"

#include "RecordingHostNotifier.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

using Kind = ContentCode::Kind;

// The input is raw bytes, so tests can write codes as plain text, including bytes that are not
// UTF-8.
QString encoded(const QByteArray& text) {
    return QString::fromLatin1(text.toBase64());
}

// A code passes only when the whole string is padded Base64 with no stray characters and the bytes
// are UTF-8 without a leading byte-order mark.
TEST(ContentCodeTextTest, OnlyPaddedBase64OfUtf8Passes) {
    EXPECT_EQ(contentCodeText(u"NTEwMV9S"), QStringLiteral("5101_R"));
    EXPECT_EQ(contentCodeText(encoded("3101_A")), QStringLiteral("3101_A"));
    EXPECT_EQ(contentCodeText(encoded("M\xc3\xbcller_A")), QStringLiteral("Müller_A"));
    for (const QString& bad : {QStringLiteral("NTEwMV9SUg"),    // padding left off
                               QStringLiteral("NTEw\nMV9S"),    // a line break
                               QStringLiteral("NTEwMV9S=="),    // padding where none belongs
                               QStringLiteral("NTEw-V9S"),      // outside the alphabet
                               QStringLiteral("NTEwMV9SÜ==="),  // outside the alphabet
                               encoded("\xff\xfe_A"),           // not UTF-8
                               encoded(QByteArray("\xef\xbb\xbf") + "3101_A")}) {  // a byte-order mark first
        EXPECT_EQ(contentCodeText(bad), std::nullopt) << bad.toStdString();
    }
}

TEST(ContentCodeParseTest, ReadsIdentifierAndKind) {
    // The type defaults to empty because only podcast kinds carry one.
    const auto code = [](Kind kind, const char* id, const char* type = "") {
        return std::optional(ContentCode{kind, QString::fromLatin1(id), QString::fromLatin1(type)});
    };
    // Leading and repeated underscores are skipped, and the kind is read case-insensitively. A
    // kind starting with PD is an episode, typed by the upper-cased rest or by PD when nothing
    // follows. Zero in any spelling (00, +0, -0) makes a show, typed by the upper-cased kind
    // without a PD prefix. Unknown words give the unrecognised kind. One piece, three pieces or a
    // character outside ASCII letters and digits give no code at all.
    const std::pair<const char*, std::optional<ContentCode>> cases[] = {
        {"5101_R", code(Kind::album, "5101")},
        {"_5101__R", code(Kind::album, "5101")},
        {"71001_S", code(Kind::song, "71001")},
        {"3101_a", code(Kind::artist, "3101")},
        {"6101_P", code(Kind::playlist, "6101")},
        {"PT1001_PaTcH", code(Kind::patch, "PT1001")},
        {"0_patch", code(Kind::patch, "0")},
        // An identifier of 0 is a show, whatever the kind.
        {"0_PDJG", code(Kind::podcastShow, "0", "JG")},
        {"00_S", code(Kind::podcastShow, "00", "S")},
        {"+0_pdkt", code(Kind::podcastShow, "+0", "KT")},
        {"-0_R", code(Kind::podcastShow, "-0", "R")},
        {"4101_pdjg", code(Kind::podcastEpisode, "4101", "JG")},
        {"4101_PD", code(Kind::podcastEpisode, "4101", "PD")},
        {"91001_V", code(Kind::unrecognised, "91001")},
        {"5101_Album", code(Kind::unrecognised, "5101")},
        // The kind is a code word: no character outside ASCII letters and digits.
        {"4101_pd\U0001F600x", std::nullopt},
        {"0_PD\U0001F600", std::nullopt},
        {"3101_\u00c4", std::nullopt},
        {"3101_S\u0301", std::nullopt},
        {"3101_S\ufeff", std::nullopt},
        {"3101_S ", std::nullopt},
        {"a_b_c", std::nullopt},
        {"5101", std::nullopt},
        {"_", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseContentCode(QString::fromUtf8(text)), expected) << text;
    }
}

// Each case gives the plain code, the screen and value lines the placeholder on top must show, and
// a fragment of the request target that fetched it.
struct RoadCase {
    const char* name;
    QByteArray code;
    QString screen;
    QStringList values;
    std::string request;  // the request target it was fetched by

    friend void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }
};

// The routes are under test, not the screens they open.
class ContentCodeEntryTest : public RoutingTest {
protected:
    // The text is encoded first, so tests pass codes as plain text.
    void open(const QByteArray& text) { wrapper->openRC(encoded(text), navigation, tabs.get()); }

    // Each host call is recorded as the channel name with its message in parentheses.
    std::shared_ptr<RecordingLogNotifier> host = std::make_shared<RecordingLogNotifier>();
    std::shared_ptr<ZRWrapper> wrapper = std::make_shared<ZRWrapper>(host);
};

class ContentCodeRoadTest : public ContentCodeEntryTest, public ::testing::WithParamInterface<RoadCase> {};

// The page must carry the wrapper's current coordinator, the bar must be hidden and the host must
// hear nothing.
TEST_P(ContentCodeRoadTest, OpensThePageOfTheContent) {
    open(GetParam().code);
    ASSERT_TRUE(waitUntil([&] { return top() != hostScreen; }));
    const auto* placeholder = qobject_cast<PlaceholderScreen*>(top());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->className(), GetParam().screen);
    EXPECT_EQ(placeholder->valueLines(), GetParam().values);
    EXPECT_EQ(placeholder->coordinator, wrapper->coordinator);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(host->calls.isEmpty());
    const std::string& request = GetParam().request;
    // This is a substring match, so a case may name a path or just part of the query.
    EXPECT_TRUE(std::ranges::any_of(provider.requests(), [&](const stub::RecordedRequest& sent) {
        return sent.target.find(request) != std::string::npos;
    })) << request;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ContentCodeRoadTest,
    ::testing::Values(
        RoadCase{
            "Section",
            "PT1001_patch",
            "PopularAlbumTopTrendingVC",
            {R"(titleString: "New Releases")",
             "dataSource: 4 items: Salt and Saffron (5103), Monsoon Letters (5101), Northbound (5104), …"},
            "patchCode=PT1001"},
        RoadCase{"PodcastShow",
                 "0_PDJG",
                 "PodcastAudioVC",
                 {"episode: Tea Stall Talks (401)", "isShow: true"},
                 "contentTYpe=jg"},
        RoadCase{"Song",
                 "71001_S",
                 "AlbumDetailsVC",
                 {"albumData: Rain on Tin Roofs (71001)"},
                 "/Track/singletrack?id=71001"},
        RoadCase{"Artist",
                 "3101_A",
                 "ArtistDetailsVC",
                 {"artistDetails: Nila Rahman (3101)", "otherArtist: 0 items"},
                 "id=3101"},
        RoadCase{"Album", "5101_R", "AlbumDetailsVC", {"albumData: Monsoon Letters (5101)"}, "id=5101"},
        RoadCase{"PodcastEpisode",
                 "4102_pdjg",
                 "PodcastAudioVC",
                 {"episode: Episode 13: Street Food Stories (4102)", "isShow: false"},
                 "episodeId=4102&contentTYpe=jg"},
        RoadCase{"Playlist",
                 "6101_P",
                 "AlbumDetailsVC",
                 {"albumData: Rainy Day Acoustic (6101)"},
                 "/playlist/GetPlaylistContentByIdV2?id=6101"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The show's reply lists no episodes, so the page is built from the show itself. It takes the
// show's name and about text but keeps the episode number asked for, with isShow false.
TEST_F(ContentCodeEntryTest, AnEpisodeMissingFromTheShowOpensTheShowUnderTheRequestedNumber) {
    provider.script(
        "GET", "/api/v5/Podcast/PodcastbyepisodeIdV3",
        stub::Reply::json(200, R"({"status":"200","message":"Success","data":{"Id":401,"Code":"JG",)"
                               R"("Name":"Tea Stall Talks","ImageUrl":"show.jpg","ProductBy":"",)"
                               R"("Presenter":"","About":"Stories","Duration":"","ContentType":"PDJG",)"
                               R"("Sort":1,"IsComingSoon":false,"EpisodeList":[]}})"));
    open("4999_PDJG");
    ASSERT_TRUE(waitUntil([&] { return top() != hostScreen; }));
    const auto* podcast = valuesOf<PodcastAudioVCValues>(top());
    ASSERT_NE(podcast, nullptr);
    ASSERT_TRUE(podcast->episode.has_value());
    EXPECT_EQ(podcast->episode->id, 4999);
    EXPECT_EQ(podcast->episode->name, QStringLiteral("Tea Stall Talks"));
    EXPECT_EQ(podcast->episode->details, QStringLiteral("Stories"));
    EXPECT_FALSE(podcast->isShow);
}

// The reply has no name, so the title stays empty. Only the identifier from the code, the reply's
// image and the type P are filled; the other texts are empty.
TEST_F(ContentCodeEntryTest, APlaylistWithoutANameOpensAnUntitledPage) {
    provider.script("GET", "/api/v5/playlist/GetPlaylistContentByIdV2",
                    stub::Reply::json(200, R"({"status":"200","message":"Success","type":"P","data":[],)"
                                           R"("image":"list.jpg","isPaid":false})"));
    open("6101_P");
    ASSERT_TRUE(waitUntil([&] { return top() != hostScreen; }));
    const auto* page = valuesOf<AlbumDetailsVCValues>(top());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->albumData.has_value());
    const AlbumDataModel& album = *page->albumData;
    EXPECT_EQ(std::tie(album.contentID, album.image, album.title, album.contentType),
              std::tuple(QStringLiteral("6101"), QStringLiteral("list.jpg"), QString(), QStringLiteral("P")));
    EXPECT_EQ(std::tie(album.playURL, album.duration, album.artistname, album.albumID, album.artistID),
              std::tuple(QString(), QString(), QString(), QString(), QString()));
}

// This code fails to decode, so only the error is reported: no coordinator exists and the bar is
// still shown.
TEST_F(ContentCodeEntryTest, ACodeThatDoesNotDecodeIsRefusedBeforeAnythingChanges) {
    wrapper->openRC(QStringLiteral("NTEw\nMV9S"), navigation, tabs.get());
    EXPECT_EQ(host->calls, QStringList{"rcError(RC Code Invalided)"});
    EXPECT_EQ(wrapper->coordinator, nullptr);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

// Both codes decode but fail to parse. The coordinator and the hidden bar stay in place, and no
// request is ever sent.
TEST_F(ContentCodeEntryTest, ACodeOfThreePiecesOrAnOddKindIsRefusedAfterTheBarIsHidden) {
    for (const char* text : {"5101_R_x", "4101_pd\U0001F600x"}) {
        host->calls.clear();
        open(text);
        EXPECT_EQ(host->calls, QStringList{"rcError(RC Code Invalided)"}) << text;
        EXPECT_NE(wrapper->coordinator, nullptr) << text;
        EXPECT_TRUE(navigation->isNavigationBarHidden()) << text;
    }
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(provider.requests().empty());
}

// An unrecognised kind is neither opened nor reported, yet the bar has already been hidden.
TEST_F(ContentCodeEntryTest, AnUnknownKindOpensNothingAndSaysNothing) {
    open("91001_V");
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(host->calls.isEmpty());
    EXPECT_EQ(top(), hostScreen);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(provider.requests().empty());
}

struct FailureCase {
    const char* name;
    QByteArray code;
    std::string path;
    QString channel;

    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class ContentCodeFailureTest : public ContentCodeEntryTest,
                               public ::testing::WithParamInterface<FailureCase> {};

// A 500 reply carrying an empty array cannot be decoded. The host hears exactly one call on the
// case's channel, and no page is pushed.
TEST_P(ContentCodeFailureTest, ReachesTheHostWithTheRequestsError) {
    provider.script("GET", GetParam().path, stub::Reply::json(500, "[]"));
    open(GetParam().code);
    ASSERT_TRUE(waitUntil([&] { return !host->calls.isEmpty(); }));
    ASSERT_EQ(host->calls.size(), 1);
    EXPECT_TRUE(
        host->calls[0].startsWith(GetParam().channel + QStringLiteral("(The reply could not be decoded")))
        << host->calls[0].toStdString();
    EXPECT_EQ(top(), hostScreen);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRequest, ContentCodeFailureTest,
    ::testing::Values(
        FailureCase{"Section", "PT1001_patch", "/api/v5//patch/getpatchdata", "rcError"},
        FailureCase{"PodcastShow", "0_PDJG", "/api/v5/Podcast/PodcastV3", "rcError"},
        FailureCase{"Song", "71001_S", "/api/v5/Track/singletrack", "rcError"},
        // The artist road reports through the patch channel.
        FailureCase{"Artist", "3101_A", "/api/v5/Artist/GetArtistContent", "patchError"},
        FailureCase{"Album", "5101_R", "/api/v5/album/GetAlbumDetailsFC", "rcError"},
        FailureCase{"PodcastEpisode", "4101_PDJG", "/api/v5/Podcast/PodcastbyepisodeIdV3", "rcError"},
        FailureCase{"Playlist", "6101_P", "/api/v5/playlist/GetPlaylistContentByIdV2", "rcError"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A second entry replaces the wrapper's coordinator while the album request is still out. Once the
// stack holds three screens, the page on top must carry the newer coordinator.
TEST_F(ContentCodeEntryTest, TheReplyOpensOnTheCoordinatorOfTheLatestEntry) {
    open("5101_R");
    wrapper->gotoRadio(navigation, tabs.get());
    const std::shared_ptr<MainCoordinator> latest = wrapper->coordinator;
    ASSERT_TRUE(waitUntil([&] { return navigation->viewControllers().size() == 3; }));
    EXPECT_EQ(qobject_cast<PlaceholderScreen*>(top())->coordinator, latest);
}

}  // namespace
}  // namespace varnoli::test
