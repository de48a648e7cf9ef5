#include "api/Download.h"
#include "api/Login.h"
#include "api/Track.h"

#include "core/AppData.h"

#include "ProviderTest.h"
#include "WaitUntil.h"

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

    // The family's request reaches the stub, which answers after a while.
    std::shared_ptr<int> startSlowly(const Family& family, const QObject* context) {
        stub::Reply slow = stub::Reply::json(200, R"({"Data":"http://h/a.mp3"})");
        slow.delay = 300ms;
        provider.script("GET", family.path, slow, 1);
        auto calls = std::make_shared<int>(0);
        family.start(context, calls);
        EXPECT_TRUE(test::waitUntil([&] { return provider.requestsTo(family.path).size() == 1; }))
            << family.name;
        return calls;
    }
};

TEST_F(RequestContextTest, ARequestWhoseContextIsDestroyedNeverCompletes) {
    for (const Family& family : kFamilies) {
        for (const bool isWidget : {false, true}) {
            provider.clearRequests();
            auto context = makeContext(isWidget);
            const auto calls = startSlowly(family, context.get());
            context.reset();
            test::pumpEvents(600ms);
            EXPECT_EQ(*calls, 0) << family.name << (isWidget ? " for a widget" : "");
        }
    }

    // Also when the failure was to be reported on a later turn.
    qputenv("VARNOLI_API_BASE_URL", "not a url");
    for (const Family& family : kFamilies) {
        auto context = makeContext(true);
        auto calls = std::make_shared<int>(0);
        family.start(context.get(), calls);
        context.reset();
        test::pumpEvents();
        EXPECT_EQ(*calls, 0) << family.name << " with no URL";
    }
}

TEST_F(RequestContextTest, ARequestWhoseContextLivesCompletesOnce) {
    for (const Family& family : kFamilies) {
        const auto context = makeContext(true);
        const auto calls = startSlowly(family, context.get());
        EXPECT_TRUE(test::waitUntil([&] { return *calls > 0; })) << family.name;
        test::pumpEvents();
        EXPECT_EQ(*calls, 1) << family.name;
    }
}

TEST_F(RequestContextTest, ASignInStoresItsTokenEvenWhenItsCallerIsGone) {
    AppData::shared().setLoginToken(QString());
    auto context = makeContext(true);
    auto calls = std::make_shared<int>(0);
    APIServiceCore::Login::logIn(
        QStringLiteral("host-token"), [calls](auto, auto) { ++*calls; }, context.get());
    context.reset();
    EXPECT_TRUE(
        test::waitUntil([] { return !AppData::shared().loginToken().value_or(QString()).isEmpty(); }));
    test::pumpEvents();
    EXPECT_EQ(*calls, 0);
}

}  // namespace
}  // namespace varnoli
