/*
 * Checks how three request families report failures, each driven through the stub provider: a base
 * URL that makes no URL, refused and dropped connections, a timeout, error statuses and bodies
 * that cannot be decoded. Every case must complete neither before its start call returns nor more
 * than once, and must give a non-empty text. For the single-track family, which passes on the
 * client's HttpError, the test also checks the error's kind and status. The other two families
 * give only a text, which is compared when the case names one.
 */
#include "api/MusicService.h"
#include "api/PlaylistService.h"
#include "api/Track.h"

#include "core/AppData.h"
#include "core/PlayerMessageKey.h"

#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <memory>

namespace varnoli {
namespace {

using namespace std::chrono_literals;
using platform::HttpError;
using Kind = HttpError::Kind;

// What a completion reported: how often, and why it failed.
struct Heard {
    // Counted so that a second completion shows up.
    int calls = 0;
    std::optional<HttpError> error;  // only from families that hand on the error itself
    std::optional<QString> text;
};

struct Family {
    const char* name;
    std::string method;
    std::string path;
    // Starts the request and records into the shared Heard; the shared_ptr keeps it alive for a
    // callback that runs after start returns.
    std::function<void(std::shared_ptr<Heard>)> start;
};

// Hands on the client's error as it is.
const Family kTrack{"single track", "GET", "/api/v5/Track/singletrack", [](std::shared_ptr<Heard> heard) {
                        APIServiceCore::Track::getSingleTrack(
                            QStringLiteral("73002"), [heard](std::expected<TrackResponse, HttpError> result) {
                                ++heard->calls;
                                if (!result) {
                                    heard->error = result.error();
                                    heard->text = result.error().description;
                                }
                            });
                    }};

// These two hand on a text for the user.
const auto recordText = [](std::shared_ptr<Heard> heard) {
    // Only the error text is kept; the first argument is ignored.
    return [heard](std::optional<QString>, std::optional<QString> error) {
        ++heard->calls;
        heard->text = std::move(error);
    };
};
const Family kPlaylistChange{
    "playlist change", "POST", "/api/v5/Playlist/PostUserplayList", [](std::shared_ptr<Heard> heard) {
        APIServiceCore::PlaylistService::createUserPlaylist(QStringLiteral("Mix"), recordText(heard));
    }};
const Family kStreamingPath{
    "streaming path", "GET", "/api/v5/clientstreaming/getpth", [](std::shared_ptr<Heard> heard) {
        APIServiceCore::MusicService::getStreamingPath(
            {.name = QStringLiteral("music/1.mp3"), .ptype = QStringLiteral("S")}, recordText(heard));
    }};

// Sets up one way of failing for the family's request.
using Arrange = std::function<void(stub::StubProvider& provider, const Family& family)>;

// Scripts exactly one reply for the family's method and path, with an optional fault such as
// dropping the connection partway through the body.
Arrange replying(int status, std::string body, stub::Reply::Fault fault = stub::Reply::Fault::None) {
    return [=](stub::StubProvider& provider, const Family& family) {
        stub::Reply reply = stub::Reply::json(status, body);
        reply.fault = fault;
        provider.script(family.method, family.path, reply, 1);
    };
}

Arrange withApiBaseUrl(const char* text) {
    // Overwrites the base URL for this case only; the loop resets it before each case.
    return [text](stub::StubProvider&, const Family&) { qputenv("VARNOLI_API_BASE_URL", text); };
}

Arrange timingOut() {
    // The reply waits 1500 ms while the client gives up after 200 ms, so the failure comes from
    // the client's timeout; the loop restores 60 s for the next case.
    return [](stub::StubProvider& provider, const Family& family) {
        stub::Reply slow = stub::Reply::json(200, "{}");
        slow.delay = 1500ms;
        provider.script(family.method, family.path, slow, 1);
        platform::HttpClient::shared().setTimeout(200ms);
    };
}

struct Case {
    const Family& family;
    const char* path;  // the way of failing
    Arrange arrange;
    std::optional<Kind> kind;  // checked for families that hand on the error
    // Expected HTTP status when the kind is checked; 0 for failures that had no response status.
    int status = 0;
    std::optional<QString> text = std::nullopt;
};

class FailurePathsTest : public test::ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
    }
};

TEST_F(FailurePathsTest, EveryFailureCompletesExactlyOnceAndSaysWhatKindItWas) {
    const QString unable = localized(PlayerMessageKey::unableToGetPlayUrl);
    const std::string html = "<html>busy</html>";
    const Case cases[] = {
        {kTrack, "address makes no URL", withApiBaseUrl("not a url"), Kind::Configuration, 0,
         APIServiceCore::unmadeUrlDescription()},
        {kTrack, "connection refused", withApiBaseUrl("http://127.0.0.1:1/api/v5"), Kind::Transport},
        {kTrack, "connection dropped mid-body",
         replying(200, std::string(4096, 'x'), stub::Reply::Fault::DropMidBody), Kind::Transport},
        {kTrack, "timed out", timingOut(), Kind::Transport, 0, QStringLiteral("The request timed out.")},
        {kTrack, "server error with a page", replying(503, html), Kind::HttpStatus, 503},
        {kTrack, "unauthorised without a body", replying(401, ""), Kind::HttpStatus, 401},
        {kTrack, "malformed body", replying(200, R"({"status":)"), Kind::Decoding},
        {kTrack, "body of another shape", replying(200, "[]"), Kind::Decoding},
        {kPlaylistChange, "address makes no URL", withApiBaseUrl("not a url"), std::nullopt, 0,
         APIServiceCore::unmadeUrlDescription()},
        {kPlaylistChange, "server error with a page", replying(500, html), std::nullopt},
        {kStreamingPath, "address makes no URL", withApiBaseUrl("not a url"), std::nullopt, 0, unable},
        {kStreamingPath, "conflict without a message", replying(409, "{}"), std::nullopt, 0, unable},
        {kStreamingPath, "connection dropped mid-body",
         replying(200, std::string(4096, 'x'), stub::Reply::Fault::DropMidBody), std::nullopt, 0, unable},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.family.name) + ", " + c.path;
        // Each case starts from the stub's URL, a 60 s timeout and an empty request log, undoing
        // anything an earlier arrange changed.
        qputenv("VARNOLI_API_BASE_URL", provider.apiBaseUrl().c_str());
        platform::HttpClient::shared().setTimeout(60s);
        provider.clearRequests();
        c.arrange(provider, c.family);

        auto heard = std::make_shared<Heard>();
        c.family.start(heard);
        // A completion that has already run here would mean the family answered synchronously.
        EXPECT_EQ(heard->calls, 0) << name << ": answered before returning";
        EXPECT_TRUE(test::waitUntil([&] { return heard->calls > 0; })) << name;
        // After the first answer, everything pending is allowed to finish, so a second completion
        // would be counted.
        ASSERT_TRUE(test::waitUntilSettled()) << name;
        EXPECT_EQ(heard->calls, 1) << name;

        // Every failure must produce some non-empty text, even where no exact text is expected.
        ASSERT_TRUE(heard->text.has_value()) << name;
        EXPECT_FALSE(heard->text->isEmpty()) << name;
        if (c.text) {
            EXPECT_EQ(heard->text, c.text) << name;
        }
        if (c.kind) {
            ASSERT_TRUE(heard->error.has_value()) << name;
            EXPECT_EQ(heard->error->kind, *c.kind) << name;
            // status defaults to 0, so transport and decoding cases assert that no status was
            // reported.
            EXPECT_EQ(heard->error->status, c.status) << name;
        }
    }
}

}  // namespace
}  // namespace varnoli
