/*
 * Tests the artist requests against the stub provider and the artist-info service. `allCalls`
 * builds one table of `Call` rows, and the shared `CatalogueApiTest` helpers run that table for
 * success, an unmakeable URL, transport failure and undecodable bodies. `SetUp` puts the
 * artist-info key in the environment before any request, because the biography row's expected
 * target embeds that key. `biographyWithSummary` scripts a single reply around a chosen summary
 * and turns the completion into a `Biography`. The table-driven test uses it to pin down how the
 * service link is cut from the text.
 */
#include "api/ArtisService.h"
#include "api/Home.h"

#include "platform/UrlCache.h"

#include "CatalogueApiTest.h"
#include "WaitUntil.h"

#include <nlohmann/json.hpp>

namespace varnoli {
namespace {

using test::Call;
using test::Headers;
using test::recordInto;

class ArtistTest : public test::CatalogueApiTest {
protected:
    void SetUp() override {
        CatalogueApiTest::SetUp();
        // The value must match the `api_key` written into `biography`'s expected target, or the
        // sends-and-decodes check fails on the target.
        qputenv("VARNOLI_ARTIST_INFO_API_KEY", "artist-info-test-key");
    }
    void TearDown() override {
        // Removed before the base fixture tears down, so no later fixture inherits the key.
        qunsetenv("VARNOLI_ARTIST_INFO_API_KEY");
        CatalogueApiTest::TearDown();
    }

    // `encodedName` is given already percent-encoded because the stub's raw target is compared as
    // text. For example, a name "A & B" must appear as "A%20%26%20B".
    static Call biography(const QString& name, std::string encodedName) {
        return {
            "biography of " + name.toStdString(),
            [name](auto outcome) { APIServiceCore::ArtisService::getArtistBio(name, recordInto(outcome)); },
            "GET",
            "/2.0/?method=artist.getinfo&artist=" + encodedName +
                "&api_key=artist-info-test-key&&format=json",
            {},
            Headers::None,
            QStringLiteral("URl make failed")};
    }

    // The order matters: `PopularArtistsEmptyTheWholeUrlCacheAndAskTheService` takes `front()` as
    // the popular-artists row.
    static std::vector<Call> allCalls() {
        using Artists = APIServiceCore::ArtisService;
        return {
            {"popular artists", [](auto outcome) { Artists::getPopularArtist(recordInto(outcome)); }, "GET",
             "/api/v5/artist/getpopularartist"},
            {"artist content",
             [](auto outcome) { Artists::getArtistContent(QStringLiteral("3102"), recordInto(outcome)); },
             "GET",
             "/api/v5/Artist/GetArtistContent?id=3102",
             {},
             Headers::Default,
             QStringLiteral("Url make failed")},
            {"artist albums",
             [](auto outcome) { Artists::getArtistAlbums(QStringLiteral("3101"), recordInto(outcome)); },
             "GET",
             "/api/v5/Artist/ArtistAlbumsbyidtype?id=3101&&type=r",
             {},
             Headers::Default,
             QStringLiteral("url make failed")},
            {"artist playlist",
             [](auto outcome) { Artists::getArtistPlaylist(QStringLiteral("3101"), recordInto(outcome)); },
             "GET",
             "/api/v5/Artist/ArtistPlayList?id=3101",
             {},
             Headers::Default,
             QStringLiteral("url make failed")},
            // Names go out as one query value: "&" no longer cuts the name short.
            biography(QStringLiteral("Tanvir & The Tides"), "Tanvir%20%26%20The%20Tides"),
        };
    }

    // Both fields are optional so a case can expect text alone, an error alone, or neither.
    struct Biography {
        std::optional<QString> text;
        std::optional<QString> error;
    };

    Biography biographyWithSummary(const std::string& summary) {
        const nlohmann::json body{{"artist", {{"name", "Nila Rahman"}, {"bio", {{"summary", summary}}}}}};
        // The reply is scripted against the path without its query, the same form `Call::path()`
        // gives the shared helpers.
        provider.script("GET", "/2.0/", stub::Reply::json(200, body.dump()), 1);
        std::optional<Biography> biography;
        APIServiceCore::ArtisService::getArtistBio(QStringLiteral("Nila Rahman"), [&](auto text, auto error) {
            biography = Biography{std::move(text), std::move(error)};
        });
        // On a timeout the expectation fails and `value_or` hands back an empty `Biography`, so
        // the case loop still reaches its own checks.
        EXPECT_TRUE(test::waitUntil([&] { return biography.has_value(); }));
        return biography.value_or(Biography{});
    }
};

TEST_F(ArtistTest, EachRequestSendsItsPathAndDecodesTheCatalogueReply) {
    expectEachSendsAndDecodes(allCalls());
}

TEST_F(ArtistTest, TheBiographyLosesTheServiceLinkAndNothingElse) {
    const std::string link = R"(<a href="https://artistinfo.example/music/Nila+Rahman">Read more</a>)";
    // Each case expects the link and everything after it to be cut, along with the whitespace just
    // before it. "Sings about rain. " plus the link gives "Sings about rain.". A summary that is
    // only the link, or empty, becomes the error. Text without a lower-case `<a href` is returned
    // untouched, spaces included.
    const struct {
        std::string summary;
        std::optional<QString> text;
        std::optional<QString> error;
    } cases[] = {
        {"Sings about rain. " + link, QStringLiteral("Sings about rain."), std::nullopt},
        {"<b>Marked up</b>\n" + link + " and more", QStringLiteral("<b>Marked up</b>"), std::nullopt},
        {link, std::nullopt, QStringLiteral("No Biography found")},
        {"", std::nullopt, QStringLiteral("No Biography found")},
        {"  No link, no trimming  ", QStringLiteral("  No link, no trimming  "), std::nullopt},
        {"   ", QStringLiteral("   "), std::nullopt},
        {R"(Case counts <A HREF="https://artistinfo.example/music/x">)",
         QStringLiteral(R"(Case counts <A HREF="https://artistinfo.example/music/x">)"), std::nullopt},
    };
    // Each case scripts its own reply, so the cases run one after another against a fresh stub
    // answer.
    for (const auto& c : cases) {
        const Biography biography = biographyWithSummary(c.summary);
        EXPECT_EQ(biography.text, c.text) << c.summary;
        EXPECT_EQ(biography.error, c.error) << c.summary;
    }
}

TEST_F(ArtistTest, AnArtistTheServiceDoesNotKnowIsADecodingFailure) {
    // The service answers with status 200 and an error object of its own.
    const auto outcome = run(biography(QStringLiteral("Nobody Famous"), "Nobody%20Famous"));
    // A status of 200 is not enough: the service's error object must fail decoding and produce a
    // non-empty error.
    EXPECT_FALSE(outcome->reply);
    EXPECT_FALSE(outcome->error.value_or(QString()).isEmpty());
}

// Id 3102 is the artist without a playlist. The table's 3101 row succeeds, so only the id differs
// between the two outcomes.
TEST_F(ArtistTest, AnArtistWithoutAPlaylistGetsNeitherReplyNorError) {
    const auto result =
        run({"artist playlist", [](auto outcome) {
                 APIServiceCore::ArtisService::getArtistPlaylist(QStringLiteral("3102"), recordInto(outcome));
             }});
    // `calls` of 1 proves the completion ran even though it carries neither a reply nor an error.
    EXPECT_EQ(result->calls, 1);
    EXPECT_FALSE(result->reply);
    EXPECT_EQ(result->error, std::nullopt);
}

TEST_F(ArtistTest, PopularArtistsEmptyTheWholeUrlCacheAndAskTheService) {
    auto& cache = platform::UrlCache::shared();
    const QUrl latestTracks(test::toQString(provider.apiBaseUrl() + "/track/GetLatestTrack"));
    run({"latest tracks", [](auto outcome) { APIServiceCore::Home::getLatestTrack(recordInto(outcome)); }});
    // The latest-tracks call fills the cache first, so the loop can show the popular-artists call
    // clearing it.
    ASSERT_TRUE(cache.cachedResponse(latestTracks).has_value());

    // Two rounds show the popular-artists reply is never served from the cache: the stub's request
    // count reaches 1, then 2.
    for (int call = 1; call <= 2; ++call) {
        EXPECT_TRUE(run(allCalls().front())->reply);
        EXPECT_FALSE(cache.cachedResponse(latestTracks).has_value());
        EXPECT_EQ(provider.requestsTo("/api/v5/artist/getpopularartist").size(),
                  static_cast<std::size_t>(call));
    }
}

TEST_F(ArtistTest, AnUnmakeableUrlSendsNothingAndAnswersAsEachRequestSays) {
    breakApiBaseUrl();
    // Both base URLs are broken, so the catalogue rows and the biography row each fail with their
    // own `urlFailure` text.
    qputenv("VARNOLI_ARTIST_INFO_BASE_URL", "http://127.0.0.1:1/2.0 /");
    expectEachHandlesUnmakeableUrl(allCalls());
}

TEST_F(ArtistTest, TransportFailuresReachTheCaller) {
    expectEachReportsTransportFailure(allCalls());
}

TEST_F(ArtistTest, BodiesThatAreNotTheReplyReachTheCallerAsErrors) {
    // The three bodies are empty text, text that is not JSON, and a JSON object that lacks the
    // reply's fields.
    for (const char* body : {"", "not json", "{}"}) {
        expectEachReportsUndecodableBody(allCalls(), body);
    }
}

}  // namespace
}  // namespace varnoli
