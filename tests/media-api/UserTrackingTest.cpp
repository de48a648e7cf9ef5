/*
 * Checks the tracking calls that report listening history, live podcast plays, patch clicks,
 * session ends and play-status pings to the stub provider. Each test makes a static Tracking call
 * and waits for the stub to receive the request. It then checks the request's method, target,
 * headers and JSON body. For scripted replies and failed requests it checks the value passed to
 * the completion and the log lines written instead. SetUp stores a login token that every request
 * must carry as a bearer header. The stub keeps requests per path, so tests that send more than
 * one report either clear it or check only the path they need.
 */
#include "api/UserTracking.h"

#include "core/AppData.h"

#include "CallRecorder.h"
#include "LogCapture.h"
#include "ProviderTest.h"
#include "WaitUntilSettled.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace varnoli {
namespace {

using Tracking = APIServiceCore::UserTracking;

// Paths the tracking calls post to. postedBody and the scripted replies match requests by these
// exact strings.
constexpr auto kHistoryPath = "/api/v5/ClientActivity/UserHistory";
constexpr auto kPodcastHistoryPath = "/api/v5/ClientPodcast/PodcastUserHistoryV3";
constexpr auto kLivePath = "/api/v5/ClientActivity/Livepodcasthistory";
constexpr auto kPatchPath = "/api/v5/ClientActivity/PatchClickhistory";
constexpr auto kSessionPath = "/api/v5/ClientActivity/UserSession";
constexpr auto kPlayStatusPath = "/api/v5/streaming/play/status";

// Shape of the timestamps the tracking code fills in from the clock: a four-digit year, then
// two-digit fields joined by dashes, one space and colons. Only the shape is checked, because the
// values change from run to run.
const QRegularExpression kDateText(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)"));

class UserTrackingTest : public test::ProviderTest {
protected:
    // Each request checked below expects the bearer token stored here, so it must be set before
    // any tracking call is made.
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
    }

    // The body of the one request to `path`, after checking how it was sent.
    QJsonObject postedBody(const std::string& path) {
        // The request may go out after the call returns, so wait until the stub holds at least one
        // for this path before taking the single request to it.
        EXPECT_TRUE(test::waitUntil([&] { return !provider.requestsTo(path).empty(); })) << path;
        const auto request = onlyRequestTo(path);
        EXPECT_EQ(request.method, "POST") << path;
        EXPECT_EQ(request.target, path);
        EXPECT_EQ(request.header("Authorization"), "Bearer session-7") << path;
        // clienttype is expected on every report posted through here. The play-status ping is
        // tested on its own because it must not carry this header.
        EXPECT_EQ(request.header("clienttype"), "iOS") << path;
        EXPECT_EQ(request.header("Content-Type"), "application/json") << path;
        return test::jsonOf(request.body).object();
    }

    // Sends one history report with a fixed id, a play count of "1", 42 seconds, start and end
    // times and a playlist id, so the cases differ only by type. The default completion ignores
    // the result.
    static void history(
        const QString& type, Tracking::Completion completion = [](bool) {}) {
        Tracking::trackUserHistory(
            QStringLiteral("71001"), type, QStringLiteral("1"), 42, QStringLiteral("2026-01-02 10:00:00"),
            QStringLiteral("2026-01-02 10:00:42"), QStringLiteral("pl-9"), std::move(completion));
    }
};

// The type text picks both the endpoint and the body shape. "S" goes to the user history with the
// type as given plus UserPlayListId. A type starting with PD or VD, in any letter case, goes to
// the podcast history with no playlist id. There it is split into an upper-cased two-letter Type
// and the upper-cased rest as ContentType. For example, "vdxy" becomes Type "VD" and ContentType
// "XY", and "pd" leaves ContentType empty.
TEST_F(UserTrackingTest, HistoryGoesToThePodcastOrTheUserHistoryByType) {
    struct Case {
        const char* type;
        const char* path;
        QJsonObject body;
    };
    const Case cases[] = {
        {"S",
         kHistoryPath,
         {{"ContentId", "71001"},
          {"Type", "S"},
          {"PlayCount", "1"},
          {"TimeCountSecond", 42},
          {"PlayIn", "2026-01-02 10:00:00"},
          {"PlayOut", "2026-01-02 10:00:42"},
          {"UserPlayListId", "pl-9"}}},
        {"PDJG",
         kPodcastHistoryPath,
         {{"Type", "PD"},
          {"ContentId", "71001"},
          {"ContentType", "JG"},
          {"PlayCount", "1"},
          {"TimeCountSecond", 42},
          {"PlayIn", "2026-01-02 10:00:00"},
          {"PlayOut", "2026-01-02 10:00:42"}}},
        {"vdxy",
         kPodcastHistoryPath,
         {{"Type", "VD"},
          {"ContentId", "71001"},
          {"ContentType", "XY"},
          {"PlayCount", "1"},
          {"TimeCountSecond", 42},
          {"PlayIn", "2026-01-02 10:00:00"},
          {"PlayOut", "2026-01-02 10:00:42"}}},
        {"pd",
         kPodcastHistoryPath,
         {{"Type", "PD"},
          {"ContentId", "71001"},
          {"ContentType", ""},
          {"PlayCount", "1"},
          {"TimeCountSecond", 42},
          {"PlayIn", "2026-01-02 10:00:00"},
          {"PlayOut", "2026-01-02 10:00:42"}}},
    };
    for (const Case& c : cases) {
        // Drop the previous case's request so postedBody finds exactly this case's one.
        provider.clearRequests();
        test::CallRecorder<bool> recorder;
        history(QString::fromUtf8(c.type), recorder.callback());
        EXPECT_EQ(recorder.only(), std::tuple(true)) << c.type;
        const QJsonObject body = postedBody(c.path);
        EXPECT_EQ(body, c.body) << c.type;
        // TimeCountSecond must reach the server as a JSON number, while PlayCount is sent as text.
        EXPECT_TRUE(body.value("TimeCountSecond").isDouble()) << "a JSON number";
    }
}

TEST_F(UserTrackingTest, LivePatchAndSessionBodies) {
    Tracking::livePodcastTracking(QStringLiteral("PD"), QStringLiteral("4101"), QStringLiteral("PDJG"));
    QJsonObject live = postedBody(kLivePath);
    // take() removes each clock-dependent time after its shape is checked, so the rest of the body
    // can be compared whole.
    EXPECT_TRUE(kDateText.match(live.take("PlayIn").toString()).hasMatch());
    EXPECT_TRUE(kDateText.match(live.take("PlayOut").toString()).hasMatch());
    // A live report sends its content type unsplit, as given. Its play count and duration are
    // fixed at "1", and both are sent as text.
    EXPECT_EQ(live, (QJsonObject{{"Type", "PD"},
                                 {"ContentId", "4101"},
                                 {"ContentType", "PDJG"},
                                 {"PlayCount", "1"},
                                 {"TimeCountSecond", "1"}}));

    Tracking::patchTrack(QStringLiteral("HP-7"));
    EXPECT_EQ(postedBody(kPatchPath), (QJsonObject{{"patchCode", "HP-7"}}));

    // Without a stored start the session still ends, with a JSON null.
    test::CallRecorder<bool> withoutStart;
    Tracking::sessionTrackingEnd(withoutStart.callback());
    EXPECT_EQ(withoutStart.only(), std::tuple(true));
    QJsonObject session = postedBody(kSessionPath);
    EXPECT_TRUE(kDateText.match(session.take("sessionEnd").toString()).hasMatch());
    // With no stored start, sessionStart is still present as JSON null rather than left out. The
    // end time was removed above after its shape check.
    EXPECT_EQ(session, (QJsonObject{{"sessionStart", QJsonValue::Null}}));

    // Clear the first session request so postedBody sees only the second.
    provider.clearRequests();
    // A stored session start is sent back exactly as stored.
    AppData::shared().setSessionStart(QStringLiteral("2026-01-02 09:00:00"));
    Tracking::sessionTrackingEnd([](bool) {});
    EXPECT_EQ(postedBody(kSessionPath).value("sessionStart"), "2026-01-02 09:00:00");
}

TEST_F(UserTrackingTest, PlayStatusPingCarriesItsOwnHeadersAndNoBody) {
    // A token changed after SetUp must appear in the header, so the ping reads the stored token
    // when it is sent.
    AppData::shared().setLoginToken(QStringLiteral("session-8"));
    Tracking::playStatusTracking();
    // ASSERT rather than EXPECT, because onlyRequestTo below needs a request to exist.
    ASSERT_TRUE(test::waitUntil([&] { return !provider.requestsTo(kPlayStatusPath).empty(); }));
    const auto request = onlyRequestTo(kPlayStatusPath);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kPlayStatusPath);
    EXPECT_EQ(request.header("Client"), "2");
    EXPECT_EQ(request.header("Authorization"), "Bearer session-8");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("clienttype"), std::nullopt);
    EXPECT_EQ(request.body, "");
}

// Acceptance depends only on whether the reply's Status field is text. An error message, or an
// HTTP 500 status, still counts as accepted. A numeric or null Status, or a body that is not JSON,
// counts as rejected. Of all these cases only the empty body also writes a log line.
TEST_F(UserTrackingTest, AnyTextStatusIsAcceptedWhateverTheHttpStatus) {
    struct Case {
        const char* name;
        stub::Reply reply;
        bool accepted;
        bool logged;
    };
    const Case cases[] = {
        {"error text", stub::Reply::json(200, R"({"Status":"500","Message":"Failed"})"), true, false},
        {"http error", stub::Reply::json(500, R"({"Status":"ok"})"), true, false},
        {"numeric status", stub::Reply::json(200, R"({"Status":200})"), false, false},
        {"null status", stub::Reply::json(200, R"({"Status":null})"), false, false},
        {"not JSON", stub::Reply::json(200, "OK"), false, false},
        {"empty body", stub::Reply::json(200, ""), false, true},
    };
    for (const Case& c : cases) {
        // History reports and session ends follow the same rule, so each case runs against both
        // paths.
        for (const std::string path : {kHistoryPath, kSessionPath}) {
            // A fresh capture for each run, so lines from an earlier run don't count toward this
            // one.
            test::LogCapture capture;
            // Scripts this case's reply for one request to the path.
            provider.script("POST", path, c.reply, 1);
            test::CallRecorder<bool> recorder;
            if (path == kHistoryPath) {
                history(QStringLiteral("S"), recorder.callback());
            } else {
                Tracking::sessionTrackingEnd(recorder.callback());
            }
            EXPECT_EQ(recorder.only(), std::tuple(c.accepted)) << c.name << " " << path;
            EXPECT_EQ(capture.lines().size(), c.logged ? 1 : 0) << c.name << " " << path;
        }
    }
}

// When the request itself fails, the completion receives false. The alert line naming
// trackUserHistory is written only after the completion has run.
TEST_F(UserTrackingTest, AFailedRequestCompletesWithFalseBeforeItIsLogged) {
    // With the stub stopped, the request cannot be answered and fails.
    provider.stop();
    test::LogCapture capture;
    // Number of log lines present when the completion ran; 0 shows the alert came afterwards.
    std::optional<qsizetype> linesWhenCalled;
    bool accepted = true;
    history(QStringLiteral("S"), [&](bool value) {
        accepted = value;
        linesWhenCalled = capture.lines().size();
    });
    ASSERT_TRUE(test::waitUntil([&] { return linesWhenCalled.has_value(); }));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(linesWhenCalled, 0);
    ASSERT_EQ(capture.lines().size(), 1);
    EXPECT_TRUE(capture.lines().front().contains(QLatin1String("ALERT")));
    EXPECT_TRUE(capture.lines().front().contains(QLatin1String("trackUserHistory")));
}

// Live and patch reports take no completion, so their outcome shows only as one log line each. It
// is an info line with the HTTP status and reply length when Status is text, and an alert line
// otherwise. The 21 bytes are the length of the scripted body {"Status":"Recorded"}.
TEST_F(UserTrackingTest, LiveAndPatchReportsOnlyLogTheirOutcome) {
    struct Case {
        const char* name;
        std::optional<stub::Reply> reply;  // nothing: the request fails
        LogLevel level;
        const char* liveLog;
        const char* patchLog;
    };
    const Case cases[] = {
        // The reply's own text stays out of the log: only its status and length go in.
        {"accepted", stub::Reply::json(200, R"({"Status":"Recorded"})"), LogLevel::info,
         "Reported: HTTP 200, 21 bytes", "Reported: HTTP 200, 21 bytes"},
        {"no text status", stub::Reply::json(200, R"({"Status":1})"), LogLevel::alert,
         "live podcast track failed", "patch track failed"},
        {"request failed", std::nullopt, LogLevel::alert, "podcast live track failed", "Patch track error"},
    };
    // Builds the expected start of a log line with the same formatter the code logs through.
    // Comparing by prefix leaves room for the function names checked below.
    const auto line = [](LogLevel level, const char* text) {
        return formatLogLine(level, QString::fromUtf8(text), false, std::source_location::current());
    };
    for (const Case& c : cases) {
        if (c.reply) {
            provider.script("POST", kLivePath, *c.reply, 1);
            provider.script("POST", kPatchPath, *c.reply, 1);
        } else {
            // With no reply to give, the stub is stopped so both requests fail.
            provider.stop();
        }
        test::LogCapture capture;
        Tracking::livePodcastTracking(QStringLiteral("PD"), QStringLiteral("4101"), QStringLiteral("PDJG"));
        // Wait for the live line before sending the patch, so front() and back() hold the live and
        // patch lines in that order.
        ASSERT_TRUE(test::waitUntil([&] { return capture.lines().size() == 1; })) << c.name;
        Tracking::patchTrack(QStringLiteral("HP-7"));
        ASSERT_TRUE(test::waitUntil([&] { return capture.lines().size() == 2; })) << c.name;
        EXPECT_TRUE(capture.lines().front().startsWith(line(c.level, c.liveLog)))
            << capture.lines().front().toStdString();
        EXPECT_TRUE(capture.lines().front().contains(QLatin1String("livePodcastTracking")));
        EXPECT_TRUE(capture.lines().back().startsWith(line(c.level, c.patchLog)))
            << capture.lines().back().toStdString();
        EXPECT_TRUE(capture.lines().back().contains(QLatin1String("patchTrack")));
        // In no case may the reply's own text appear in the log.
        EXPECT_FALSE(capture.lines().join(u'\n').contains(QLatin1String("Recorded"))) << c.name;
    }
}

// When the base address makes no URL, the calls with a completion report false. Nothing reaches
// the stub, not even patchTrack, which has no completion.
TEST_F(UserTrackingTest, NothingIsSentWhenTheAddressMakesNoUrl) {
    // Set after SetUp, so this test holds only if the tracking calls read the base address when
    // they build each request.
    qputenv("VARNOLI_API_BASE_URL", "not a url");
    test::CallRecorder<bool> historyRecorder;
    test::CallRecorder<bool> sessionRecorder;
    history(QStringLiteral("S"), historyRecorder.callback());
    Tracking::sessionTrackingEnd(sessionRecorder.callback());
    Tracking::patchTrack(QStringLiteral("HP-7"));
    EXPECT_EQ(historyRecorder.only(), std::tuple(false));
    EXPECT_EQ(sessionRecorder.only(), std::tuple(false));
    EXPECT_TRUE(provider.requests().empty());
}

}  // namespace
}  // namespace varnoli
