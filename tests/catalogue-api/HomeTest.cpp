/*
 * Tests the home requests: the paged home feed, latest tracks and latest videos. `allCalls`
 * includes page numbers 1, 0 and -1 to show each number is sent as written. The rows feed the
 * shared `CatalogueApiTest` helpers. Two further tests pin down how many sections each page holds,
 * and that only a decoded latest-tracks reply is kept in the URL cache.
 */
#include "api/Home.h"

#include "platform/UrlCache.h"

#include "CatalogueApiTest.h"

namespace varnoli {
namespace {

using test::Call;
using test::recordInto;

class HomeTest : public test::CatalogueApiTest {
protected:
    // The query text is passed separately from the page number, so a row states exactly what must
    // appear: page -1 must be sent as "pageNumber=-1".
    static Call homePage(qint64 page, std::string query) {
        return {"home page " + std::to_string(page),
                [page](auto outcome) { APIServiceCore::Home::getHomeContentV2(page, recordInto(outcome)); },
                "GET", "/api/v5/ClientHomeContent/GetHomeContentV2?pageNumber=" + query + "&isPaid=false"};
    }

    static Call latestTrack() {
        return {"latest tracks",
                [](auto outcome) { APIServiceCore::Home::getLatestTrack(recordInto(outcome)); }, "GET",
                "/api/v5/track/GetLatestTrack"};
    }

    static std::vector<Call> allCalls() {
        return {
            homePage(1, "1"),
            homePage(0, "0"),
            homePage(-1, "-1"),
            latestTrack(),
            {"latest videos", [](auto outcome) { APIServiceCore::Home::getLatestVideo(recordInto(outcome)); },
             "GET", "/api/v5/video/getlatestVideo"},
        };
    }

    // Builds the key the cache is queried with: the stub's base URL plus the full path and query.
    QUrl urlOf(const std::string& path) const { return QUrl(test::toQString(provider.baseUrl() + path)); }
};

TEST_F(HomeTest, EachRequestSendsItsPathAndDecodesTheCatalogueReply) {
    expectEachSendsAndDecodes(allCalls());
}

// The feed holds 9 sections on page 1 and 2 on page 2. Page 3 decodes to an empty list rather than
// failing.
TEST_F(HomeTest, TheFirstTwoHomePagesHoldTheSectionsAndLaterPagesEndTheFeed) {
    const auto page = [](qint64 number) {
        return test::replyOf<HomeResponse>(
            [number](auto done) { APIServiceCore::Home::getHomeContentV2(number, done); });
    };
    const auto first = page(1);
    const auto second = page(2);
    const auto third = page(3);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->data.size(), 9);
    EXPECT_EQ(second->data.size(), 2);
    EXPECT_TRUE(third->data.isEmpty());
}

TEST_F(HomeTest, OnlyADecodedLatestTrackReplyIsKeptInTheUrlCache) {
    auto& cache = platform::UrlCache::shared();
    const QUrl latestTracks = urlOf("/api/v5/track/GetLatestTrack");
    // An empty `data` array still decodes, and the cache must hold this body byte for byte with
    // status 200.
    const std::string body = R"({"status":"200","message":"Success","data":[]})";
    provider.script("GET", "/api/v5/track/GetLatestTrack", stub::Reply::json(200, body), 1);
    run(latestTrack());
    const auto stored = cache.cachedResponse(latestTracks);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->status, 200);
    EXPECT_EQ(stored->body.toStdString(), body);

    // A failed request leaves the cache as it was.
    provider.script("GET", "/api/v5/track/GetLatestTrack", stub::Reply::json(200, "[]"), 1);
    EXPECT_FALSE(run(latestTrack())->reply);
    EXPECT_EQ(cache.cachedResponse(latestTracks)->body.toStdString(), body);

    // The other two requests keep nothing.
    expectEachSendsAndDecodes({homePage(1, "1"), allCalls().back()});
    EXPECT_FALSE(cache.cachedResponse(urlOf("/api/v5/video/getlatestVideo")).has_value());
    EXPECT_FALSE(
        cache.cachedResponse(urlOf("/api/v5/ClientHomeContent/GetHomeContentV2?pageNumber=1&isPaid=false"))
            .has_value());
}

TEST_F(HomeTest, AnUnmakeableUrlSendsNothingAndFailsOnce) {
    breakApiBaseUrl();
    expectEachHandlesUnmakeableUrl(allCalls());
}

TEST_F(HomeTest, TransportFailuresReachTheCaller) {
    expectEachReportsTransportFailure(allCalls());
}

TEST_F(HomeTest, BodiesThatAreNotTheReplyReachTheCallerAsErrors) {
    // The third body has a status and a message but no `data`, which must fail, unlike the body at
    // 614 that carries `data:[]`.
    for (const char* body : {"", "not json", R"({"status":"200","message":"Success"})"}) {
        expectEachReportsUndecodableBody(allCalls(), body);
    }
}

}  // namespace
}  // namespace varnoli
