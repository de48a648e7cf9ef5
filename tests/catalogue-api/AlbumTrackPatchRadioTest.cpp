/*
 * Tests the album, track, patch-section and radio catalogue calls against the stub provider. Each
 * call is a Call: a name, a lambda that runs the service call into a recorded outcome, a method,
 * and the exact expected target. The shared CatalogueApiTest checks run every call through the
 * same cases: a good reply, an unmakeable URL, a transport failure and an undecodable body.
 */
#include "api/AlbumService.h"
#include "api/PatchDetails.h"
#include "api/Radio.h"
#include "api/Track.h"

#include "CatalogueApiTest.h"

namespace varnoli {
namespace {

using test::Call;
using test::recordInto;

class AlbumTrackPatchRadioTest : public test::CatalogueApiTest {
protected:
    // `id` is what the caller passes, `sent` how it appears in the query.
    static Call albumDetails(const QString& id, const std::string& sent) {
        // The expected target is the path with the query value exactly as sent, so encoding is
        // checked byte for byte.
        return {
            "album details",
            [id](auto outcome) { APIServiceCore::AlbumService::getAlbumDetails(id, recordInto(outcome)); },
            "GET", "/api/v5/album/GetAlbumDetailsFC?id=" + sent};
    }
    static Call albumContent(const QString& id, const std::string& sent) {
        return {
            "album content",
            [id](auto outcome) { APIServiceCore::AlbumService::getAlbumContent(id, recordInto(outcome)); },
            "GET", "/api/v5/Album/GetAlbumContent?id=" + sent};
    }
    static Call singleTrack(const QString& id, const std::string& sent) {
        return {"single track",
                [id](auto outcome) { APIServiceCore::Track::getSingleTrack(id, recordInto(outcome)); }, "GET",
                "/api/v5/Track/singletrack?id=" + sent};
    }
    static Call section(const QString& code, const std::string& sent) {
        return {"section",
                [code](auto outcome) {
                    APIServiceCore::PatchDetails::getPatchDetails(code, recordInto(outcome));
                },
                "GET", "/api/v5//patch/getpatchdata?patchCode=" + sent};
    }

    // Here every identifier is plain, so it is sent unchanged.
    static std::vector<Call> allCalls() {
        return {
            albumDetails(QStringLiteral("5102"), "5102"),
            albumContent(QStringLiteral("5101"), "5101"),
            singleTrack(QStringLiteral("73002"), "73002"),
            section(QStringLiteral("PT1003"), "PT1003"),
            {"radio", [](auto outcome) { APIServiceCore::Radio::getRadioData(recordInto(outcome)); }, "GET",
             "/api/v5/myzr/getradiosdataall"},
        };
    }
};

TEST_F(AlbumTrackPatchRadioTest, EachRequestSendsItsPathAndDecodesTheCatalogueReply) {
    expectEachSendsAndDecodes(allCalls());
}

TEST_F(AlbumTrackPatchRadioTest, AnIdentifierIsSentAsOneQueryValue) {
    // Unencoded, the space made no URL and "&" would have started a parameter of its own.
    const QString odd = QStringLiteral("51 02&x=1");
    // The space becomes %20, "&" becomes %26 and "=" becomes %3D, so the whole string stays one id
    // value.
    const std::string sent = "51%2002%26x%3D1";
    for (const Call& call :
         {albumDetails(odd, sent), albumContent(odd, sent), singleTrack(odd, sent), section(odd, sent)}) {
        // Requests are cleared before each call, so onlyRequestTo sees just that call's request.
        provider.clearRequests();
        run(call);
        EXPECT_EQ(onlyRequestTo(call.path()).target, call.target) << call.name;
    }
}

TEST_F(AlbumTrackPatchRadioTest, TheSectionRequestHandsOnTheSectionAlone) {
    const auto section = test::replyOf<Patch>(
        [](auto done) { APIServiceCore::PatchDetails::getPatchDetails(QStringLiteral("PT1004"), done); });
    ASSERT_TRUE(section.has_value());
    EXPECT_EQ(section->code, QStringLiteral("PT1004"));
    EXPECT_EQ(section->name, QStringLiteral("Editor's Playlists"));
    // The section comes back as the Patch itself, with its code, name and three data entries from
    // the stub reply.
    EXPECT_EQ(section->data.size(), 3);
}

TEST_F(AlbumTrackPatchRadioTest, AnErrorStatusWhoseBodyDecodesIsAReply) {
    provider.script(
        "GET", "/api/v5/album/GetAlbumDetailsFC",
        stub::Reply::json(404, R"({"status":"404","message":"Album not found","type":"R","data":[]})"));
    const auto album = test::replyOf<AlbumSongsResponse>(
        [](auto done) { APIServiceCore::AlbumService::getAlbumDetails(QStringLiteral("9999"), done); });
    ASSERT_TRUE(album.has_value());
    // A 404 status with a body that decodes still reaches the caller as a reply carrying status
    // "404", not as an error.
    EXPECT_EQ(album->status, QStringLiteral("404"));
    EXPECT_TRUE(album->data.isEmpty());
}

TEST_F(AlbumTrackPatchRadioTest, AnUnmakeableUrlSendsNothingAndFailsOnce) {
    breakApiBaseUrl();
    // With the base URL broken, each call must send no request and report failure exactly once.
    expectEachHandlesUnmakeableUrl(allCalls());
}

TEST_F(AlbumTrackPatchRadioTest, TransportFailuresReachTheCaller) {
    expectEachReportsTransportFailure(allCalls());
}

TEST_F(AlbumTrackPatchRadioTest, BodiesThatAreNotTheReplyReachTheCallerAsErrors) {
    // An empty body, text that is not JSON, and JSON whose data is an object instead of a list
    // must each reach the caller as an error.
    for (const char* body : {"", "not json", R"({"status":"200","message":"Success","data":{}})"}) {
        expectEachReportsUndecodableBody(allCalls(), body);
    }
}

}  // namespace
}  // namespace varnoli
