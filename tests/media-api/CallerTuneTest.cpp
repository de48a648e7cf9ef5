/*
 * Tests the caller-tune calls against a stub provider. Pivorell fetches page links with the user's
 * token or, when there is none, after signing in with a fallback token taken from the environment.
 * The RBT calls check songs and subscribe. Each completion goes through a CallRecorder, which
 * waits for the call and for the library to settle and expects exactly one call. Requests recorded
 * by the provider are read back to check method, target, headers and JSON body. LogCapture checks
 * what reaches the log, and TearDown unsets the fallback token before the shared teardown runs.
 */
#include "api/Pivorell.h"
#include "api/RBT.h"

#include "core/AppData.h"

#include "CallRecorder.h"
#include "Fixtures.h"
#include "LogCapture.h"
#include "ProviderTest.h"
#include "WaitUntilSettled.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {
namespace {

constexpr auto kLinksPath = "/api/v5/RBTPWA/GETPWATOKEN";
constexpr auto kLoginPath = "/api/v5/myzr/Login";
constexpr auto kCheckPath = "/rbt/api/DorvanetixRbt/DorvanetixRbtCheck";
constexpr auto kSubscribePath = "/rbt/api/DorvanetixRbt";

using LinksOutcome = std::tuple<std::optional<DataClass>, std::optional<QString>>;

// Sets only contentID and artistID. A nullopt artistID stands for a song with no artist.
SongDataModel song(const char* contentID, std::optional<QString> artistID) {
    SongDataModel song;
    song.contentID = QString::fromUtf8(contentID);
    song.artistID = std::move(artistID);
    return song;
}

class CallerTuneTest : public test::ProviderTest {
protected:
    void TearDown() override {
        qunsetenv("VARNOLI_FALLBACK_SIGN_IN_TOKEN");
        ProviderTest::TearDown();
    }

    // Returns the data and error of the one completion; only() fails the test if there was no call
    // or more than one.
    LinksOutcome links(const std::optional<QString>& token) {
        test::CallRecorder<std::optional<DataClass>, std::optional<QString>> recorder;
        APIServiceCore::Pivorell::pivorell(token, recorder.callback());
        return recorder.only();
    }

    // For calls expected to fail: it checks that no data came with the error and returns the error
    // text.
    std::optional<QString> linksError(const std::optional<QString>& token) {
        const auto [data, error] = links(token);
        EXPECT_FALSE(data.has_value());
        return error;
    }
};

TEST_F(CallerTuneTest, AUserTokenAsksForTheLinksAtOnce) {
    AppData::shared().setLoginToken(QStringLiteral("session-7"));
    const auto [data, error] = links(QStringLiteral("session-7"));
    EXPECT_EQ(error, std::nullopt);
    ASSERT_TRUE(data.has_value());
    const QString pages = test::toQString(provider.baseUrl()) + QStringLiteral("/pwa/");
    EXPECT_EQ(data->pwaURL, pages + QStringLiteral("home?token=pw-8c41e2"));
    EXPECT_EQ(data->pwatopchartURL, pages + QStringLiteral("topchart?token=pw-8c41e2"));
    EXPECT_EQ(data->redirectURL, pages + QStringLiteral("close"));

    // A user token is used directly, so the only request goes to the links path and no sign-in
    // request is made.
    const auto request = onlyRequestTo(kLinksPath);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, kLinksPath);
    EXPECT_EQ(request.header("Authorization"), "Bearer session-7");
    EXPECT_TRUE(provider.requestsTo(kLoginPath).empty());
}

TEST_F(CallerTuneTest, WithoutAUserTokenSignsInWithTheFallbackTokenForThisRequestOnly) {
    qputenv("VARNOLI_FALLBACK_SIGN_IN_TOKEN", "fallback-jwt");
    provider.script("GET", kLoginPath, stub::Reply::json(200, R"({"data":{"Token":"shared-session"}})"));
    // Both an absent token and an empty one count as having no user token.
    for (const std::optional<QString>& token :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        provider.clearRequests();
        if (token) {
            // An empty string is stored as the login token so the later check can confirm it is
            // still empty.
            AppData::shared().setLoginToken(*token);
        }
        const auto [data, error] = links(token);
        EXPECT_TRUE(data.has_value());
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(onlyRequestTo(kLoginPath).header("Authorization"), "Bearer fallback-jwt");
        // The token returned by sign-in is used only for the links request that follows.
        EXPECT_EQ(onlyRequestTo(kLinksPath).header("Authorization"), "Bearer shared-session");
        ASSERT_TRUE(test::waitUntilSettled());
        // After settling, AppData still holds the token the test set. The shared session's token
        // was not stored as the user's.
        EXPECT_EQ(AppData::shared().loginToken(), token) << "the shared account's token is not the user's";
    }
}

TEST_F(CallerTuneTest, FailedFallbackSignInEndsWithItsErrorAndNoPageRequest) {
    qputenv("VARNOLI_FALLBACK_SIGN_IN_TOKEN", "invalid");
    // The sign-in rejection's text is passed on as the error, and the links request is never sent.
    EXPECT_EQ(linksError(std::nullopt), "Invalid user token");
    EXPECT_TRUE(provider.requestsTo(kLinksPath).empty());
}

TEST_F(CallerTuneTest, NoUserTokenAndNoFallbackFailsClearlyWithoutARequest) {
    const auto error = linksError(std::nullopt);
    ASSERT_TRUE(error.has_value());
    // With no environment token, the call fails before any request, and the error names the
    // missing fallback sign-in token.
    EXPECT_TRUE(error->contains(QLatin1String("fallback sign-in token")));
    EXPECT_TRUE(provider.requests().empty());
}

TEST_F(CallerTuneTest, FailedLinksRepliesGiveTheBestTextThereIs) {
    const QString token = QStringLiteral("session-7");
    // The trailing 1 scripts this reply once. Its status is 500, but the body decodes, so the
    // links are still handed on.
    provider.script("GET", kLinksPath,
                    stub::Reply::json(500, R"({"status":"500","message":"Down","data":{"pwaUrl":"a",)"
                                           R"("pwatopchartURL":"b","redirectUrl":"c"}})"),
                    1);
    const auto [data, error] = links(token);
    ASSERT_TRUE(data.has_value()) << "a failing status that decodes still hands on its links";
    EXPECT_EQ(data->pwaURL, "a");

    // The expected texts are produced by the same decoder and JSON parser, so the comparisons do
    // not depend on their wording.
    const auto decodeError = [](const char* body) {
        return json::decode<PivorellResponse>(QByteArray(body)).error().description();
    };
    QJsonParseError parseError;
    QJsonDocument::fromJson("Bad gateway", &parseError);
    struct Case {
        const char* body;
        std::optional<QString> error;
    };
    // A string description is used as it stands, while a number or null description gives no error
    // text at all. A body with no description falls back to the decode error, and a non-JSON body
    // falls back to the parse error.
    const Case cases[] = {
        {R"({"description":"Not subscribed"})", QStringLiteral("Not subscribed")},
        {R"({"description":5})", std::nullopt},
        {R"({"description":null})", std::nullopt},
        // Without a reason of the provider's own, the request's error.
        {"{}", decodeError("{}")},
        {"[]", decodeError("[]")},
        {"Bad gateway", parseError.errorString()},
    };
    for (const Case& c : cases) {
        test::LogCapture capture;
        provider.script("GET", kLinksPath, stub::Reply::json(502, c.body), 1);
        EXPECT_EQ(linksError(token), c.error) << c.body;
        // Link replies may carry page tokens, so their bodies never reach the log.
        EXPECT_FALSE(capture.lines().join(u'\n').contains(QString::fromUtf8(c.body))) << c.body;
    }
}

TEST_F(CallerTuneTest, TransportFailureAndInvalidUrl) {
    qputenv("VARNOLI_API_BASE_URL", "not a url");
    // An invalid base URL fails the same way with a user token and when signing in with the
    // fallback, and no request is sent.
    EXPECT_EQ(linksError(QStringLiteral("session-7")), "URL not supported");
    qputenv("VARNOLI_FALLBACK_SIGN_IN_TOKEN", "fallback-jwt");
    EXPECT_EQ(linksError(std::nullopt), "URL not supported");
    EXPECT_TRUE(provider.requests().empty());

    qputenv("VARNOLI_API_BASE_URL", provider.apiBaseUrl().c_str());
    provider.stop();
    // With the provider stopped, only a non-empty transport error is required, not its exact text.
    const auto error = linksError(QStringLiteral("session-7"));
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
}

TEST_F(CallerTuneTest, ChecksEverySongWithAnArtistInListOrder) {
    AppData::shared().setLoginToken(QStringLiteral("session-7"));
    struct Case {
        QList<SongDataModel> songs;
        QJsonArray body;
    };
    // Songs without an artist are left out of the body, and the others keep their list order. An
    // empty list, or one holding only artistless songs, still sends a POST with an empty array.
    const Case cases[] = {
        {{song("71002", "3101"), song("90000", std::nullopt), song("71001", "3102")},
         {QJsonObject{{"ContentId", "71002"}, {"ArtistId", "3101"}},
          QJsonObject{{"ContentId", "71001"}, {"ArtistId", "3102"}}}},
        {{song("90000", std::nullopt)}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        provider.clearRequests();
        test::CallRecorder<std::expected<QList<RBTModel>, platform::HttpError>> recorder;
        APIServiceCore::RBT::checkContentsForRBT(c.songs, recorder.callback());
        const auto [result] = recorder.only();
        ASSERT_TRUE(result.has_value());
        // The result holds as many entries as were sent in the body.
        ASSERT_EQ(result->size(), c.body.size());

        const auto request = onlyRequestTo(kCheckPath);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, kCheckPath);
        EXPECT_EQ(request.header("Authorization"), "Bearer session-7");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(test::jsonOf(request.body).array(), c.body);
    }
}

TEST_F(CallerTuneTest, CheckHandsOnTheListOrTheFailure) {
    // The fixture reply decodes into three entries. The second one is content 71002 with isTune
    // false.
    provider.script("POST", kCheckPath,
                    stub::Reply::json(200, std::string(stub::fixture("RBTResponse.json"))), 1);
    test::CallRecorder<std::expected<QList<RBTModel>, platform::HttpError>> decoded;
    APIServiceCore::RBT::checkContentsForRBT({}, decoded.callback());
    const auto [list] = decoded.only();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3);
    EXPECT_EQ(list->at(1).contentID, "71002");
    EXPECT_FALSE(list->at(1).isTune);

    test::LogCapture capture;
    // The operator's replies carry the subscriber's phone number: only the status and length are logged.
    const std::string body = R"({"status":"200","msisdn":"8801700000000","data":[]})";
    provider.script("POST", kCheckPath, stub::Reply::json(200, body), 1);
    test::CallRecorder<std::expected<QList<RBTModel>, platform::HttpError>> undecodable;
    APIServiceCore::RBT::checkContentsForRBT({}, undecodable.callback());
    const auto [failure] = undecodable.only();
    ASSERT_FALSE(failure.has_value());
    EXPECT_EQ(failure.error().kind, platform::HttpError::Kind::Decoding);
    ASSERT_EQ(capture.lines().size(), 1);
    const QString line = capture.lines().front();
    EXPECT_TRUE(line.startsWith(
        QStringLiteral("[❌ ALERT ❌] Caller-tune status check failed: HTTP 200, %1 bytes").arg(body.size())))
        << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1String("8801700000000")));

    // An invalid caller-tune base URL is reported as a Configuration error.
    qputenv("VARNOLI_RBT_BASE_URL", "not a url");
    test::CallRecorder<std::expected<QList<RBTModel>, platform::HttpError>> invalid;
    APIServiceCore::RBT::checkContentsForRBT({}, invalid.callback());
    const auto [configuration] = invalid.only();
    ASSERT_FALSE(configuration.has_value());
    EXPECT_EQ(configuration.error().kind, platform::HttpError::Kind::Configuration);
}

TEST_F(CallerTuneTest, SubscribesWithTheRenewalClassAndReadsTheRemark) {
    struct Case {
        const char* contentId;
        bool isAutoRenew;
        const char* subscriptionClass;
        bool isSuccess;
    };
    // The demo operator offers songs whose id ends in an odd digit.
    const Case cases[] = {
        {"71001", true, "NAYCE", true},
        {"71003", false, "OT30", true},
        {"71002", true, "NAYCE", false},
    };
    for (const Case& c : cases) {
        provider.clearRequests();
        test::CallRecorder<std::expected<APIServiceCore::RBT::Subscription, platform::HttpError>> recorder;
        APIServiceCore::RBT::subscribeRBT(QString::fromUtf8(c.contentId), QStringLiteral("3101"),
                                          c.isAutoRenew, recorder.callback());
        const auto [result] = recorder.only();
        ASSERT_TRUE(result.has_value()) << c.contentId;
        EXPECT_EQ(result->isSuccess, c.isSuccess) << c.contentId;
        EXPECT_EQ(result->isAutoRenew, c.isAutoRenew) << c.contentId;
        EXPECT_FALSE(result->msg.isEmpty());

        const auto request = onlyRequestTo(kSubscribePath);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, kSubscribePath);
        EXPECT_EQ(test::jsonOf(request.body).object(),
                  (QJsonObject{{"contentId", c.contentId},
                               {"artistId", "3101"},
                               {"subscriptionClass", c.subscriptionClass}}));
    }
}

TEST_F(CallerTuneTest, SubscriptionOutcomes) {
    // Each run makes one non-renewing subscription to 71001 and returns that single result.
    const auto subscribe = [] {
        test::CallRecorder<std::expected<APIServiceCore::RBT::Subscription, platform::HttpError>> recorder;
        APIServiceCore::RBT::subscribeRBT(QStringLiteral("71001"), QStringLiteral("3101"), false,
                                          recorder.callback());
        return std::get<0>(recorder.only());
    };
    // A remark of lowercase "success" is not read as success. msg comes from data.message, and
    // isAutoRenew echoes the false that was sent.
    provider.script("POST", kSubscribePath,
                    stub::Reply::json(200, R"({"status":200,"totalRecords":1,)"
                                           R"("data":{"remarks":"success","message":"Done"}})"),
                    1);
    const auto lowerCase = subscribe();
    ASSERT_TRUE(lowerCase.has_value());
    EXPECT_FALSE(lowerCase->isSuccess);
    EXPECT_EQ(lowerCase->msg, "Done");
    EXPECT_FALSE(lowerCase->isAutoRenew);

    // A reply with no data object does not decode.
    provider.script("POST", kSubscribePath, stub::Reply::json(200, R"({"status":"200"})"), 1);
    const auto undecodable = subscribe();
    ASSERT_FALSE(undecodable.has_value());
    EXPECT_EQ(undecodable.error().kind, platform::HttpError::Kind::Decoding);

    // No caller-tune address: nothing is sent and the caller hears why.
    qputenv("VARNOLI_RBT_BASE_URL", "not a url");
    // Requests are cleared first, so the empty check covers only this call.
    provider.clearRequests();
    const auto unsent = subscribe();
    ASSERT_FALSE(unsent.has_value());
    EXPECT_EQ(unsent.error().kind, platform::HttpError::Kind::Configuration);
    EXPECT_TRUE(provider.requests().empty());
}

}  // namespace
}  // namespace varnoli
