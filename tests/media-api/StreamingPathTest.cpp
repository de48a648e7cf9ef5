/*
 * Drives getStreamingPath against the stub provider behind ProviderTest and checks both the GET it
 * sends and the path and error its callback receives. The error here is user-facing text, often a
 * localized player message, not an HttpError. SetUp stores a session token before each test, and
 * replyTo scripts one reply on the route and asks for a fixed song, so each case sees only that
 * reply.
 */
#include "api/MusicService.h"

#include "core/AppData.h"
#include "core/PlayerMessageKey.h"

#include "CallRecorder.h"
#include "ProviderTest.h"

namespace varnoli {
namespace {

using Query = APIServiceCore::MusicService::StreamingPathQuery;
using Outcome = std::tuple<std::optional<QString>, std::optional<QString>>;
using test::toQString;

constexpr auto kPath = "/api/v5/clientstreaming/getpth";

class StreamingPathTest : public test::ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
    }

    // Records the single callback and returns it as an Outcome of path and error.
    Outcome streamingPath(const Query& query) {
        test::CallRecorder<std::optional<QString>, std::optional<QString>> recorder;
        APIServiceCore::MusicService::getStreamingPath(query, recorder.callback());
        return recorder.only();
    }

    Outcome replyTo(stub::Reply reply) {
        provider.script("GET", kPath, std::move(reply), 1);
        return streamingPath({.name = QStringLiteral("music/1.mp3"), .ptype = QStringLiteral("S")});
    }
};

TEST_F(StreamingPathTest, SendsTheFourValuesInOrderEachEncodedAsAQueryComponent) {
    struct Case {
        Query query;
        const char* target;
    };
    // The target keeps the order ptype, type, ttype, name whatever the Query fields hold. The
    // third name holds '&', '=' and '#', encoded so they can neither add a parameter nor cut the
    // query off.
    const Case cases[] = {
        {{.name = "music/5101/71001-rain-on-tin-roofs.mp3", .ptype = "PDJG", .type = "JG", .ttype = "LM"},
         "/api/v5/clientstreaming/"
         "getpth?ptype=PDJG&type=JG&ttype=LM&name=music%2F5101%2F71001-rain-on-tin-roofs.mp3"},
        // A video: no show code and no track type, their keys still sent empty.
        {{.name = "video/91001.mp4", .ptype = "V"},
         "/api/v5/clientstreaming/getpth?ptype=V&type=&ttype=&name=video%2F91001.mp4"},
        {{.name = "a b&ptype=X#frag", .ptype = "S", .type = "j g", .ttype = "x?"},
         "/api/v5/clientstreaming/getpth?ptype=S&type=j%20g&ttype=x%3F&name=a%20b%26ptype%3DX%23frag"},
    };
    for (const Case& c : cases) {
        // Clearing first lets onlyRequestTo see only this case's request.
        provider.clearRequests();
        streamingPath(c.query);
        const auto request = onlyRequestTo(kPath);
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, c.target);
        EXPECT_EQ(request.header("Authorization"), "Bearer session-7");
        EXPECT_EQ(request.header("clienttype"), "iOS");
        EXPECT_EQ(request.body, "");
    }
}

TEST_F(StreamingPathTest, CatalogueAnswersWithAPlayableAddressOrTheReasonItCannot) {
    const auto [path, error] =
        streamingPath({.name = "music/5101/71001-rain-on-tin-roofs.mp3", .ptype = "S"});
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(path, toQString(provider.baseUrl()) +
                        "/media/audio.wav?name=music%2F5101%2F71001-rain-on-tin-roofs.mp3");

    struct Case {
        const char* name;
        std::optional<QString> error;
    };
    // The provider's own replies for a premium name, a restricted name and an empty name give
    // these texts as the error.
    const Case cases[] = {
        {"premium/music/1.mp3", localized(PlayerMessageKey::needsPro)},
        {"restricted/music/1.mp3", QStringLiteral("This track is not available in your region")},
        {"", QStringLiteral("No track was named")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(streamingPath({.name = c.name, .ptype = "S"}), Outcome(std::nullopt, c.error)) << c.name;
    }
}

TEST_F(StreamingPathTest, EachStatusGivesItsOwnOutcome) {
    const QString unable = localized(PlayerMessageKey::unableToGetPlayUrl);
    struct Case {
        const char* name;
        stub::Reply reply;
        Outcome outcome;
    };
    // A 200 whose "Data" is a string wins even when empty, giving "" as the path; without it,
    // "Message" becomes the error, and with neither, the unable text. 401 and 402 give fixed
    // messages whatever the body, 409 uses its message when it has one, and 500 and 204 give the
    // unable text even when they carry a path.
    const Case cases[] = {
        {"data wins over message",
         stub::Reply::json(200, R"({"Data":"","Message":"m"})"),
         {"", std::nullopt}},
        {"message only",
         stub::Reply::json(200, R"({"Status":"404","Message":"Gone"})"),
         {std::nullopt, "Gone"}},
        // Neither path nor reason still ends the wait.
        {"empty object", stub::Reply::json(200, "{}"), {std::nullopt, unable}},
        {"status only", stub::Reply::json(200, R"({"Status":"200"})"), {std::nullopt, unable}},
        {"empty body", stub::Reply::json(200, ""), {std::nullopt, unable}},
        {"data as a number", stub::Reply::json(200, R"({"Data":5})"), {std::nullopt, unable}},
        {"401 whatever the body",
         stub::Reply::json(401, R"({"Data":"http://h/a.mp3"})"),
         {std::nullopt, localized(PlayerMessageKey::sessionInvalid)}},
        {"402 whatever the body",
         stub::Reply::json(402, "no json"),
         {std::nullopt, localized(PlayerMessageKey::needsPro)}},
        {"409 with a message", stub::Reply::json(409, R"({"Message":"Blocked"})"), {std::nullopt, "Blocked"}},
        {"409 without a message", stub::Reply::json(409, "{}"), {std::nullopt, unable}},
        {"500 with a path", stub::Reply::json(500, R"({"Data":"http://h/a.mp3"})"), {std::nullopt, unable}},
        {"204", stub::Reply::json(204, ""), {std::nullopt, unable}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replyTo(c.reply), c.outcome) << c.name;
    }
}

TEST_F(StreamingPathTest, UndecodableConflictGivesTheClientsDescription) {
    // The HTML body cannot be decoded, so the error is the network client's own description: not
    // empty and not the unable text.
    const auto [path, error] = replyTo(stub::Reply::json(409, "<html>conflict</html>"));
    EXPECT_EQ(path, std::nullopt);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_NE(error, localized(PlayerMessageKey::unableToGetPlayUrl));
}

TEST_F(StreamingPathTest, NoSessionMeansSessionInvalid) {
    // Without a token the outcome matches a 401 reply.
    AppData::shared().setLoginToken(QString());
    EXPECT_EQ(streamingPath({.name = "music/1.mp3", .ptype = "S"}),
              Outcome(std::nullopt, localized(PlayerMessageKey::sessionInvalid)));
}

TEST_F(StreamingPathTest, TransportFailureAndInvalidUrlGiveTheUnableText) {
    const Outcome unable{std::nullopt, localized(PlayerMessageKey::unableToGetPlayUrl)};
    // Unlike getDownloadUrl, an unusable base URL and a transport failure end in the same unable
    // text, with no request recorded for the first.
    qputenv("VARNOLI_API_BASE_URL", "not a url");
    EXPECT_EQ(streamingPath({.name = "music/1.mp3", .ptype = "S"}), unable);
    EXPECT_TRUE(provider.requests().empty());

    qputenv("VARNOLI_API_BASE_URL", provider.apiBaseUrl().c_str());
    provider.stop();
    EXPECT_EQ(streamingPath({.name = "music/1.mp3", .ptype = "S"}), unable);
}

}  // namespace
}  // namespace varnoli
