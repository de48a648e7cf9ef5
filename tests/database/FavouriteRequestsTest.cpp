/*
 * Tests the favourite API requests against a stub provider: fetching by content type, how a reply
 * is judged, refusing to send without a sign-in or a valid base URL, and add or delete calls with
 * a JSON body. SetUp signs in, so every request carries the session token. fetch starts one
 * request and blocks until its completion callback fills the optional. Add and delete calls give
 * no callback, so loggedChanges counts the log lines of successful changes and tests wait on that
 * count. logs captures the log for the fixture's whole lifetime.
 */
#include "api/Favourite.h"

#include "core/AppData.h"

#include "Fixtures.h"
#include "LogCapture.h"
#include "ProviderTest.h"
#include "StoreTestSupport.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace varnoli {
namespace {

using FetchResult = std::expected<FavouriteFetchResponse, platform::HttpError>;

class FavouriteRequestsTest : public test::ProviderTest {
protected:
    void SetUp() override {
        test::ProviderTest::SetUp();
        // The token is set after the base SetUp so that it is in place before any request is
        // built.
        AppData::shared().setLoginToken("session-token");
    }

    std::optional<FetchResult> fetch(ContentType contentType) {
        std::optional<FetchResult> outcome;
        APIServiceCore::Favourite::fetchFavouriteBy(contentType,
                                                    [&](FetchResult result) { outcome = result; });
        // This is EXPECT rather than ASSERT, so a timeout still returns an empty optional, and
        // callers check for that.
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
        return outcome;
    }

    // Changes the service answered: logged by status and length, never by the reply's own text.
    qsizetype loggedChanges() const {
        // The regex is compiled once and anchored at the INFO prefix, so alert lines with the same
        // words are not counted as changes.
        static const QRegularExpression change(
            QStringLiteral(R"(^\[ℹ️ INFO ℹ️\] Favourite changed: HTTP 200, \d+ bytes ➜)"));
        return logs.lines().filter(change).size();
    }

    test::LogCapture logs;
};

TEST_F(FavouriteRequestsTest, FetchAsksForOneContentTypeWithTheDefaultHeaders) {
    const std::optional<FetchResult> songs = fetch(ContentType::s);
    ASSERT_TRUE(songs && songs->has_value());
    // Only the song type starts with fixture data. The loop below shows that the other four types
    // start empty.
    EXPECT_EQ((*songs)->data.size(), 3) << "the stub starts with the fixture's favourites";
    EXPECT_EQ((*songs)->data[0].contentID, "71001");

    for (const ContentType type : {ContentType::v, ContentType::podcast, ContentType::r, ContentType::a}) {
        const std::optional<FetchResult> other = fetch(type);
        ASSERT_TRUE(other && other->has_value());
        EXPECT_TRUE((*other)->data.isEmpty());
    }
    // There is one request per fetch, in call order. The query uses the short codes, so
    // ContentType::s is sent as "S" and podcast as "PD".
    const auto requests = provider.requestsTo("/api/v5/Favourite/GetFavourite");
    ASSERT_EQ(requests.size(), 5u);
    const std::vector<std::string> expectedTargets{
        "/api/v5/Favourite/GetFavourite?type=S",  "/api/v5/Favourite/GetFavourite?type=V",
        "/api/v5/Favourite/GetFavourite?type=PD", "/api/v5/Favourite/GetFavourite?type=R",
        "/api/v5/Favourite/GetFavourite?type=A",
    };
    for (std::size_t index = 0; index < requests.size(); ++index) {
        EXPECT_EQ(requests[index].method, "GET");
        EXPECT_EQ(requests[index].target, expectedTargets[index]);
        EXPECT_EQ(requests[index].header("Authorization"), "Bearer session-token");
        EXPECT_EQ(requests[index].header("Client"), "2");
        EXPECT_EQ(requests[index].header("clienttype"), "iOS");
    }
}

TEST_F(FavouriteRequestsTest, FetchIsJudgedByItsBodyNotItsStatus) {
    const std::string favourites(stub::fixture("FavouriteFetchResponse.json"));
    stub::Reply dropped = stub::Reply::json(200, favourites);
    dropped.fault = stub::Reply::Fault::DropMidBody;
    // A 500 with a valid body succeeds, while a 200 cut mid-body and a 200 without the favourites
    // data both fail.
    const std::vector<std::pair<stub::Reply, bool>> cases{
        {stub::Reply::json(500, favourites), true},
        {dropped, false},
        {stub::Reply::json(200, R"({"status":"200"})"), false},
    };
    for (const auto& [reply, succeeds] : cases) {
        // Each case scripts its own reply before fetching, so it does not see the previous case's
        // reply.
        provider.script("GET", "/api/v5/Favourite/GetFavourite", reply, 1);
        const std::optional<FetchResult> outcome = fetch(ContentType::s);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->has_value(), succeeds) << reply.status << " " << reply.body;
    }
}

TEST_F(FavouriteRequestsTest, FetchSendsNothingWithoutASignInOrAURL) {
    QList<FetchResult> outcomes;
    const auto complete = [&](FetchResult result) { outcomes << result; };
    // Clearing the settings drops the sign-in, so the first fetch is refused before any URL is
    // built.
    test::clearSettings();
    APIServiceCore::Favourite::fetchFavouriteBy(ContentType::s, complete);
    EXPECT_TRUE(test::logged(logs, LogLevel::alert, "User not log in"));

    AppData::shared().setLoginToken("session-token");
    // The environment variable replaces the API base URL. An unparsable value makes URL building
    // fail even when signed in.
    qputenv("VARNOLI_API_BASE_URL", "not a url");
    APIServiceCore::Favourite::fetchFavouriteBy(ContentType::s, complete);
    EXPECT_TRUE(test::logged(logs, LogLevel::alert, "URL make failed"));
    // addOrDeleteFavorite has no completion, so only its own log line, spelled "Url", shows that
    // it was refused.
    APIServiceCore::Favourite::addOrDeleteFavorite("1", "S", "POST");
    EXPECT_TRUE(test::logged(logs, LogLevel::alert, "Url make failed"));

    ASSERT_TRUE(test::waitUntilSettled());
    // Two outcomes come from the two fetches. The refused add adds none, and each fetch completes
    // exactly once.
    ASSERT_EQ(outcomes.size(), 2) << "each refused fetch completes once";
    for (const auto& [outcome, text] :
         {std::pair(outcomes[0], "User not log in"), std::pair(outcomes[1], "URL make failed")}) {
        ASSERT_FALSE(outcome.has_value());
        EXPECT_EQ(outcome.error().kind, platform::HttpError::Kind::Configuration);
        EXPECT_EQ(outcome.error().description, text);
    }
    // None of the three refused calls reached the stub.
    EXPECT_TRUE(provider.requests().empty());
}

TEST_F(FavouriteRequestsTest, AddOrDeleteSendsTheGivenMethodWithTheJsonBody) {
    // Any method string is sent as given, including PUT.
    for (const char* method : {"POST", "DELETE", "PUT"}) {
        provider.clearRequests();
        APIServiceCore::Favourite::addOrDeleteFavorite("88001", "V", method);
        // Sending is asynchronous, so the test waits for the request to arrive before inspecting
        // it.
        ASSERT_TRUE(test::waitUntil([&] { return provider.requestsTo("/api/v5/Favourite").size() == 1; }));
        const stub::RecordedRequest request = onlyRequestTo("/api/v5/Favourite");
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.target, "/api/v5/Favourite");
        EXPECT_EQ(request.header("Authorization"), "Bearer session-token");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        EXPECT_EQ(body, (QJsonObject{{"ContentId", "88001"}, {"ContentType", "V"}}));
    }
    // POST and DELETE are answered; the stub knows no PUT.
    ASSERT_TRUE(test::waitUntil([&] { return loggedChanges() == 2; }));
    EXPECT_FALSE(logs.lines().join('\n').contains("Success")) << "the reply's own text stays out of the log";
}

TEST_F(FavouriteRequestsTest, TheStubKeepsWhatWasAddedAndRemoved) {
    APIServiceCore::Favourite::addOrDeleteFavorite("3101", "A", "POST");
    // The stub keeps state: after the POST, fetching artists returns 3101, and after the DELETE
    // the list is empty again.
    ASSERT_TRUE(test::waitUntil([&] { return loggedChanges() == 1; }));
    std::optional<FetchResult> artists = fetch(ContentType::a);
    ASSERT_TRUE(artists && artists->has_value());
    ASSERT_EQ((*artists)->data.size(), 1);
    EXPECT_EQ((*artists)->data[0].contentID, "3101");

    APIServiceCore::Favourite::addOrDeleteFavorite("3101", "A", "DELETE");
    ASSERT_TRUE(test::waitUntil([&] { return loggedChanges() == 2; }));
    artists = fetch(ContentType::a);
    ASSERT_TRUE(artists && artists->has_value());
    EXPECT_TRUE((*artists)->data.isEmpty());
}

TEST_F(FavouriteRequestsTest, AReplyThatDoesNotDecodeIsLoggedAsAFailure) {
    // A 200 whose body does not decode must give exactly one alert and no info line, so the HTTP
    // status alone never counts as a logged change.
    provider.script("POST", "/api/v5/Favourite",
                    stub::Reply::json(200, R"({"Status":1,"Type":"S","ContentId":"1"})"));
    APIServiceCore::Favourite::addOrDeleteFavorite("1", "S", "POST");
    ASSERT_TRUE(test::waitUntil([&] { return test::countLogged(logs, LogLevel::alert) == 1; }));
    EXPECT_EQ(test::countLogged(logs, LogLevel::info), 0);
}

}  // namespace
}  // namespace varnoli
