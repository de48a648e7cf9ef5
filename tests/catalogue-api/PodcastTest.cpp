/*
 * Checks the podcast catalogue requests against a fake provider. For each request it checks the
 * method, the target, the headers and the decoded reply. It also checks what happens when the URL
 * cannot be built, when the transport fails and when the body is not the expected reply. Each Call
 * record pairs a name and a lambda that fires one request and records its outcome with the
 * expected method, target, body and header set, and some records add the message tied to an
 * unbuildable URL. allCalls gathers the records so every shared check in the base fixture runs
 * over the same list, and single tests reuse the builders with other inputs.
 */
#include "api/PodcastAudio.h"

#include "CatalogueApiTest.h"

namespace varnoli {
namespace {

using test::Call;
using test::Headers;
using test::recordInto;
using Podcasts = APIServiceCore::PodcastAudio;

class PodcastTest : public test::CatalogueApiTest {
protected:
    // The code goes to getPodcast as given, while `sent` is the exact query text expected in the
    // target, so a test states the form the request must carry, such as "JG" arriving as "jg" and
    // "J&G" as "j%26g".
    static Call show(const QString& code, std::string sent) {
        return {"show " + code.toStdString(),
                [code](auto outcome) { Podcasts::getPodcast(code, recordInto(outcome)); },
                "GET",
                "/api/v5/Podcast/PodcastV3?podType=PD&contentTYpe=" + sent + "&isPaid=true",
                {},
                Headers::Default,
                QStringLiteral("URL make failed")};
    }

    // `sent` holds everything after episodeId=, including the trailing show-code parameter,
    // because the id comes first in the target and the code follows it, as in
    // "4103&contentTYpe=jg".
    static Call episode(const QString& id, const QString& code, std::string sent) {
        return {"episode " + id.toStdString(),
                [=](auto outcome) { Podcasts::getPodcastEpisode(id, code, recordInto(outcome)); },
                "GET",
                "/api/v5/Podcast/PodcastbyepisodeIdV3?podType=PD&episodeId=" + sent,
                {},
                Headers::Default,
                QStringLiteral("URL make failed")};
    }

    // Unlike show and episode, this record stops at the header set, leaving any later Call fields
    // at their defaults, and it expects the client-only headers.
    static Call homeData() {
        return {"home data", [](auto outcome) { Podcasts::getPodcastHomeData(recordInto(outcome)); },
                "GET",       "/api/v5/ClientPodcast/PodcastHomeDataV1?isPaid=false",
                {},          Headers::ClientOnly};
    }

    // The landing data record names only the request, method and target, so its headers and other
    // fields take the Call defaults; the two shows use different codes so that more than one
    // mapping is covered.
    static std::vector<Call> allCalls() {
        return {
            {"landing data", [](auto outcome) { Podcasts::getPodcastLandingData(recordInto(outcome)); },
             "GET", "/api/v5/ClientPodcast/PodcastMainLandingdata?isPaid=false"},
            homeData(),
            show(QStringLiteral("JG"), "jg"),
            show(QStringLiteral("kt"), "kt"),
            episode(QStringLiteral("4103"), QStringLiteral("JG"), "4103&contentTYpe=jg"),
        };
    }
};

TEST_F(PodcastTest, EachRequestSendsItsPathAndDecodesTheCatalogueReply) {
    expectEachSendsAndDecodes(allCalls());
}

// Characters such as & and a space must arrive percent-encoded inside the one query value, or a
// query parser would split "J&G" into a value "J" and a stray parameter "G".
TEST_F(PodcastTest, CodesAndIdsAreSentAsOneQueryValue) {
    for (Call call : {show(QStringLiteral("J&G"), "j%26g"),
                      episode(QStringLiteral("41 03"), QStringLiteral("JG"), "41%2003&contentTYpe=jg")}) {
        // Clearing between calls leaves only this call's request for the lookup below.
        provider.clearRequests();
        run(call);
        EXPECT_EQ(onlyRequestTo(call.path()).target, call.target) << call.name;
    }
}

TEST_F(PodcastTest, TheHomeDataSendsOnlyTheClientHeaderSignedInOrNot) {
    expectEachSendsAndDecodes({homeData()});
    // Clearing the settings gives the signed-out case; the request must still go out, and it must
    // carry no Authorization header.
    test::clearSettings();
    provider.clearRequests();
    run(homeData());
    EXPECT_EQ(onlyRequestTo("/api/v5/ClientPodcast/PodcastHomeDataV1").header("Authorization"), std::nullopt);
}

// Decodes the fake provider's canned replies: the whole show lists three episodes, while the
// episode request returns the same show carrying only episode 4102 and its tracks.
TEST_F(PodcastTest, AShowListsItsEpisodesAndAnEpisodeComesWithItsShow) {
    const auto whole = test::replyOf<PodcastAudioResponse>(
        [](auto done) { Podcasts::getPodcast(QStringLiteral("JG"), done); });
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->data.name, QStringLiteral("Tea Stall Talks"));
    EXPECT_EQ(whole->data.episodeList.size(), 3);

    const auto one = test::replyOf<PodcastAudioResponse>(
        [](auto done) { Podcasts::getPodcastEpisode(QStringLiteral("4102"), QStringLiteral("JG"), done); });
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->data.code, QStringLiteral("JG"));
    // ASSERT rather than EXPECT stops the test before front() could be read from an empty list.
    ASSERT_EQ(one->data.episodeList.size(), 1);
    EXPECT_EQ(one->data.episodeList.front().id, 4102);
    EXPECT_FALSE(one->data.episodeList.front().trackList.isEmpty());
}

TEST_F(PodcastTest, AnUnmakeableUrlSendsNothingAndAnswersAsEachRequestSays) {
    // With the base URL broken, no request can be built, so each call must send nothing and report
    // as its record says.
    breakApiBaseUrl();
    expectEachHandlesUnmakeableUrl(allCalls());
}

TEST_F(PodcastTest, TransportFailuresReachTheCaller) {
    expectEachReportsTransportFailure(allCalls());
}

TEST_F(PodcastTest, BodiesThatAreNotTheReplyReachTheCallerAsErrors) {
    // The bodies are empty text, text that is not JSON, and JSON whose data is a string instead of
    // a show; each must come back to the caller as an error.
    for (const char* body : {"", "not json", R"({"status":"200","message":"Success","data":"none"})"}) {
        expectEachReportsUndecodableBody(allCalls(), body);
    }
}

}  // namespace
}  // namespace varnoli
