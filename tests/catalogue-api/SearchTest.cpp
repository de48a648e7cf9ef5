/*
 * Checks the search catalogue requests, top trending for each content type and keyword search: the
 * target each one sends, the reply it decodes, and what happens on an unbuildable URL, a transport
 * failure and a body that is not the reply. The trending and search builders make Call records
 * that feed the base fixture's shared checks. The unbuildable-URL test also captures the log to
 * see one alert per failing request, each starting with that call's own message.
 */
#include "api/Search.h"

#include "CatalogueApiTest.h"
#include "LogCapture.h"

namespace varnoli {
namespace {

using test::Call;
using test::recordInto;

class SearchTest : public test::CatalogueApiTest {
protected:
    // `raw` is both the name suffix and the exact type value expected in the query, which pins
    // each ContentType to its text, with unknown sent as "unknown".
    static Call trending(ContentType type, std::string raw) {
        return {"top trending " + raw,
                [type](auto outcome) { APIServiceCore::Search::getTopTrending(type, recordInto(outcome)); },
                "GET",
                "/api/v5/Track/TopTrending?type=" + raw,
                {},
                test::Headers::Default,
                QStringLiteral("Url load failed")};
    }

    // `sent` is the keyword exactly as it must appear after keyword=, percent-encoded, so each
    // record states the expected encoding instead of computing it.
    static Call search(const QString& keyword, std::string sent) {
        return {"search for \"" + keyword.toStdString() + "\"",
                [keyword](auto outcome) { APIServiceCore::Search::getSearch(keyword, recordInto(outcome)); },
                "GET",
                "/api/v5/Search/SearchByKeyword?keyword=" + sent,
                {},
                test::Headers::Default,
                QStringLiteral("Url make failed ")};
    }

    static std::vector<Call> allCalls() {
        // Leading and trailing spaces are kept and encoded as %20, an empty keyword leaves the
        // value empty, and non-ASCII text goes out as percent-encoded UTF-8 bytes.
        return {
            trending(ContentType::s, "S"),
            trending(ContentType::v, "V"),
            trending(ContentType::podcast, "PD"),
            trending(ContentType::unknown, "unknown"),
            search(QStringLiteral("harbour lights"), "harbour%20lights"),
            search(QStringLiteral(" night "), "%20night%20"),
            search(QString(), ""),
            // Typed text is one query value, whatever it holds.
            search(QStringLiteral("rock & roll #1?"), "rock%20%26%20roll%20%231%3F"),
            search(QStringLiteral("চা"), "%E0%A6%9A%E0%A6%BE"),
        };
    }
};

TEST_F(SearchTest, EachRequestSendsItsPathAndDecodesTheCatalogueReply) {
    expectEachSendsAndDecodes(allCalls());
}

TEST_F(SearchTest, AKeywordWithAnAmpersandReachesTheServiceWhole) {
    const auto reply = test::replyOf<SearchResponse>(
        [](auto done) { APIServiceCore::Search::getSearch(QStringLiteral("Tanvir & The"), done); });
    // Each optional level is checked before it is read, since data, artist or its list may each be
    // absent from a reply.
    ASSERT_TRUE(reply && reply->data && reply->data->artist && reply->data->artist->data);
    ASSERT_EQ(reply->data->artist->data->size(), 1);
    EXPECT_EQ(reply->data->artist->data->front().title, QStringLiteral("Tanvir & The Tides"));
}

TEST_F(SearchTest, AnUnmakeableUrlSendsNothingFailsOnceAndLogsWhy) {
    breakApiBaseUrl();
    // Captures the log for the whole test, so the two lines below come from the two failing calls
    // and nothing else.
    test::LogCapture capture;
    expectEachHandlesUnmakeableUrl({trending(ContentType::s, "S"), search(QStringLiteral("rain"), "rain")});
    // The expected prefix is the alert level's tag in square brackets followed by one space.
    const QString alert = u'[' + logTag(LogLevel::alert) + QStringLiteral("] ");
    const QStringList lines = capture.lines();
    // Exactly one line per failing call, in call order: trending first, then search.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(alert + QStringLiteral("Url load failed ➜"))) << lines[0].toStdString();
    // The search's text ends in a space of its own, before the location.
    EXPECT_TRUE(lines[1].startsWith(alert + QStringLiteral("Url make failed  ➜"))) << lines[1].toStdString();
}

TEST_F(SearchTest, TransportFailuresReachTheCaller) {
    expectEachReportsTransportFailure(
        {trending(ContentType::s, "S"), search(QStringLiteral("rain"), "rain")});
}

TEST_F(SearchTest, BodiesThatAreNotTheReplyReachTheCallerAsErrors) {
    // The third body is valid JSON but lacks the reply's data, so it must fail like the others.
    for (const char* body : {"", "not json", R"({"status":200})"}) {
        expectEachReportsUndecodableBody(
            {trending(ContentType::s, "S"), search(QStringLiteral("rain"), "rain")}, body);
    }
}

}  // namespace
}  // namespace varnoli
