/*
 * Tests that a request started with a context object delivers its completion only while that
 * object lives. Each Family row gives a path and a starter that sends the request with a context
 * and counts completions in a shared int. Because the counter is shared, it outlives any
 * completion that runs late. startHeld scripts a reply, has the stub hold it behind a gate, and
 * waits until the request is held. The test can then destroy the context before the answer is
 * released. A sign-in is the exception: it stores its token even after its caller's context is
 * gone.
 */
#include "api/Download.h"
#include "api/Login.h"
#include "api/Track.h"

#include "core/AppData.h"

#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QWidget>

#include <memory>

namespace varnoli {
namespace {

using namespace std::chrono_literals;

// A request family as a table row: `start` sends it, answering to `context`,
// and counts its completions into `calls`.
struct Family {
    const char* name;
    std::string path;
    std::function<void(const QObject* context, std::shared_ptr<int> calls)> start;
};

// One family decodes its reply off the GUI thread, the other reads it raw.
const Family kFamilies[] = {
    {"single track", "/api/v5/Track/singletrack",
     [](const QObject* context, std::shared_ptr<int> calls) {
         APIServiceCore::Track::getSingleTrack(
             QStringLiteral("73002"), [calls](auto) { ++*calls; }, context);
     }},
    {"download URL", "/api/v5/clientstreaming/getdwnpth",
     [](const QObject* context, std::shared_ptr<int> calls) {
         APIServiceCore::Download::getDownloadUrl(
             QStringLiteral("music/1.mp3"), [calls](auto, auto) { ++*calls; }, context);
     }},
};

// Screens are widgets, which announce their end before pointers to them clear.
std::unique_ptr<QObject> makeContext(bool isWidget) {
    return isWidget ? std::unique_ptr<QObject>(new QWidget) : std::make_unique<QObject>();
}

class RequestContextTest : public test::ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
    }

    // The family's request reaches the stub, which holds the answer until released.
    std::shared_ptr<int> startHeld(const Family& family, const QObject* context, stub::Gate& gate) {
        provider.script("GET", family.path, stub::Reply::json(200, R"({"Data":"http://h/a.mp3"})"), 1);
        gate = provider.hold("GET", family.path);
        auto calls = std::make_shared<int>(0);
        family.start(context, calls);
        // Waiting for exactly one held request makes sure the request is in flight before the
        // context is destroyed.
        EXPECT_TRUE(test::waitUntil([&] { return gate.held() == 1; })) << family.name;
        return calls;
    }
};

TEST_F(RequestContextTest, ARequestWhoseContextIsDestroyedNeverCompletes) {
    for (const Family& family : kFamilies) {
        for (const bool isWidget : {false, true}) {
            provider.clearRequests();
            auto context = makeContext(isWidget);
            stub::Gate gate;
            const auto calls = startHeld(family, context.get(), gate);
            // The context dies while the reply is still held, so the reply is released into a
            // destroyed context.
            context.reset();
            gate.release();
            // Settling lets any queued completion run before the count is read. Zero then means
            // none ran, not merely none yet.
            ASSERT_TRUE(test::waitUntilSettled()) << family.name;
            EXPECT_EQ(*calls, 0) << family.name << (isWidget ? " for a widget" : "");
        }
    }

    // Also when the failure was to be reported on a later turn.
    qputenv("VARNOLI_API_BASE_URL", "not a url");
    for (const Family& family : kFamilies) {
        auto context = makeContext(true);
        auto calls = std::make_shared<int>(0);
        family.start(context.get(), calls);
        // The context goes before the event loop turns, so the deferred failure finds it already
        // gone.
        context.reset();
        ASSERT_TRUE(test::waitUntilSettled()) << family.name;
        EXPECT_EQ(*calls, 0) << family.name << " with no URL";
    }
}

TEST_F(RequestContextTest, ARequestWhoseContextLivesCompletesOnce) {
    for (const Family& family : kFamilies) {
        const auto context = makeContext(true);
        stub::Gate gate;
        const auto calls = startHeld(family, context.get(), gate);
        gate.release();
        EXPECT_TRUE(test::waitUntil([&] { return *calls > 0; })) << family.name;
        ASSERT_TRUE(test::waitUntilSettled()) << family.name;
        // Waiting for the first call and then settling would expose a second, duplicate
        // completion.
        EXPECT_EQ(*calls, 1) << family.name;
    }
}

TEST_F(RequestContextTest, ASignInStoresItsTokenEvenWhenItsCallerIsGone) {
    // Cleared first so the wait below can only be satisfied by the token this sign-in stores.
    AppData::shared().setLoginToken(QString());
    auto context = makeContext(true);
    auto calls = std::make_shared<int>(0);
    APIServiceCore::Login::logIn(
        QStringLiteral("host-token"), [calls](auto, auto) { ++*calls; }, context.get());
    context.reset();
    EXPECT_TRUE(
        test::waitUntil([] { return !AppData::shared().loginToken().value_or(QString()).isEmpty(); }));
    ASSERT_TRUE(test::waitUntilSettled());
    // The completion is dropped along with its context, even though the token was stored.
    EXPECT_EQ(*calls, 0);
}

}  // namespace
}  // namespace varnoli
