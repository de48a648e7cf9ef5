/*
 * Drives the download API against the stub provider that ProviderTest runs, checking both the
 * request each call sends and what reaches the caller or the log. getDownloadUrl answers through a
 * callback that a CallRecorder catches, and the tests read the resulting url and error as one
 * pair. downloadComplet has no callback, so it is observed through the log lines it writes and the
 * requests the provider recorded. SetUp stores a login token before every test so requests carry a
 * bearer header; single tests clear it, stop the provider or point the base URL elsewhere to reach
 * the failure paths.
 */
#include "api/Download.h"

#include "core/AppData.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"

#include "CallRecorder.h"
#include "LogCapture.h"
#include "ProviderTest.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace varnoli {
namespace {

using test::toQString;
using Recorder = test::CallRecorder<std::optional<QString>, std::optional<platform::HttpError>>;

// Catalogue route getDownloadUrl calls; provider.script and onlyRequestTo key on it.
constexpr auto kPath = "/api/v5/clientstreaming/getdwnpth";
// Route that downloadComplet posts to; the test counts the requests that reach it.
constexpr auto kHistoryPath = "/api/v5/DownloadHistory/DownloadHistoryPostV2";

class DownloadRequestsTest : public test::ProviderTest {
protected:
    // The base SetUp runs first, and the token stored after it is what the Authorization header
    // must echo as "Bearer session-7".
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
    }

    // Wraps one getDownloadUrl call: the recorder's callback goes to the API, and only() hands
    // back the recorded outcome as a tuple.
    std::tuple<std::optional<QString>, std::optional<platform::HttpError>> downloadUrl(const QString& name) {
        Recorder recorder;
        APIServiceCore::Download::getDownloadUrl(name, recorder.callback());
        return recorder.only();
    }
};

TEST_F(DownloadRequestsTest, AsksForThePlayUrlEncodedAndGetsTheCataloguesAddress) {
    // The name holds '/', a space and '&', which the expected target shows as %2F, %20 and %26, so
    // the '&' cannot start a second query parameter.
    const auto [url, error] = downloadUrl(QStringLiteral("music/5101/71001 rain&co.mp3"));
    EXPECT_FALSE(error.has_value());
    // With no scripted reply, the provider answers with its own audio address, carrying the name
    // encoded the same way.
    EXPECT_EQ(url,
              toQString(provider.baseUrl()) + "/media/audio.wav?name=music%2F5101%2F71001%20rain%26co.mp3");

    const auto request = onlyRequestTo(kPath);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/v5/clientstreaming/getdwnpth?name=music%2F5101%2F71001%20rain%26co.mp3");
    EXPECT_EQ(request.header("Authorization"), "Bearer session-7");
    EXPECT_EQ(request.header("clienttype"), "iOS");
}

TEST_F(DownloadRequestsTest, EachStatusGivesItsOwnOutcome) {
    // url means an address and no error; noUrlError and clientError both mean no address but an
    // error; neither means no address and no error, the outcome showing only in the log.
    enum class Expect { url, noUrlError, clientError, neither };
    struct Case {
        const char* name;
        stub::Reply reply;
        Expect expect;
        // Text that must appear in the captured log, or nullptr to skip that check.
        const char* log;
    };
    // Only a 200 whose object has a "Data" member holding an absolute URL yields an address.
    // Lower-case "data", an empty string, a number, text without a scheme, an array or an empty
    // body all give an error. 400, 409 and a 402 with a body end with neither, and a 402 without a
    // body also carries an error. The restricted body {"Message":"x"} is 15 characters, hence "15
    // bytes" in its log line.
    const Case cases[] = {
        {"absolute URL", stub::Reply::json(200, R"({"Data":"http://h/a%20b.mp3"})"), Expect::url, nullptr},
        {"member in another case", stub::Reply::json(200, R"({"data":"http://h/a.mp3"})"), Expect::noUrlError,
         nullptr},
        {"empty text", stub::Reply::json(200, R"({"Data":""})"), Expect::noUrlError, nullptr},
        {"a number", stub::Reply::json(200, R"({"Data":5})"), Expect::noUrlError, nullptr},
        {"not a URL", stub::Reply::json(200, R"({"Data":"no scheme here"})"), Expect::noUrlError, nullptr},
        {"not an object", stub::Reply::json(200, R"(["http://h/a.mp3"])"), Expect::noUrlError, nullptr},
        {"empty 200", stub::Reply::json(200, ""), Expect::noUrlError, nullptr},
        {"session", stub::Reply::json(400, R"({"Message":"x"})"), Expect::neither,
         "VARNOLI LOG LOGIN SESSION INVALID"},
        {"payment with a body", stub::Reply::json(402, R"({"Message":"x"})"), Expect::neither,
         "VARNOLI LOG ContentId music/1.mp3 requires payment"},
        {"payment without a body", stub::Reply::json(402, ""), Expect::clientError,
         "VARNOLI LOG ContentId music/1.mp3 requires payment"},
        {"restricted", stub::Reply::json(409, R"({"Message":"x"})"), Expect::neither,
         "VARNOLI LOG ContentId music/1.mp3 is restricted 15 bytes"},
        {"server error", stub::Reply::json(500, R"({"Data":"http://h/a.mp3"})"), Expect::neither, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps one case's log lines out of the next case's check.
        test::LogCapture capture;
        provider.script("GET", kPath, c.reply, 1);
        const auto [url, error] = downloadUrl(QStringLiteral("music/1.mp3"));
        switch (c.expect) {
            case Expect::url:
                EXPECT_EQ(url, "http://h/a%20b.mp3") << c.name;
                EXPECT_FALSE(error.has_value()) << c.name;
                break;
            case Expect::noUrlError:
            case Expect::clientError:
                EXPECT_EQ(url, std::nullopt) << c.name;
                EXPECT_TRUE(error.has_value()) << c.name;
                break;
            case Expect::neither:
                EXPECT_EQ(url, std::nullopt) << c.name;
                EXPECT_FALSE(error.has_value()) << c.name;
                break;
        }
        if (c.log) {
            EXPECT_TRUE(capture.lines().join(u'\n').contains(QString::fromUtf8(c.log))) << c.name;
        }
    }
}

TEST_F(DownloadRequestsTest, CatalogueRefusesWithoutASession) {
    // An empty token gives neither url nor error; the refusal is visible only in the log.
    AppData::shared().setLoginToken(QString());
    test::LogCapture capture;
    const auto [url, error] = downloadUrl(QStringLiteral("music/1.mp3"));
    EXPECT_EQ(url, std::nullopt);
    EXPECT_FALSE(error.has_value());
    EXPECT_TRUE(capture.lines().join(u'\n').contains(QLatin1String("LOGIN SESSION INVALID")));
}

TEST_F(DownloadRequestsTest, TransportFailureAndInvalidUrlReachTheCallerAsErrors) {
    // An unparsable base URL fails before any request leaves, so the provider records none, yet
    // the caller still gets an error.
    qputenv("VARNOLI_API_BASE_URL", "not a url");
    auto [url, error] = downloadUrl(QStringLiteral("music/1.mp3"));
    EXPECT_EQ(url, std::nullopt);
    EXPECT_TRUE(error.has_value());
    EXPECT_TRUE(provider.requests().empty());

    // Restoring the real base URL and then stopping the provider reaches the network path, whose
    // failure arrives with kind Transport.
    qputenv("VARNOLI_API_BASE_URL", provider.apiBaseUrl().c_str());
    provider.stop();
    std::tie(url, error) = downloadUrl(QStringLiteral("music/1.mp3"));
    EXPECT_EQ(url, std::nullopt);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, platform::HttpError::Kind::Transport);
}

TEST_F(DownloadRequestsTest, ReportsAFinishedDownloadOfASongOrAVideo) {
    SongDataModel song;
    song.contentID = QStringLiteral("71001");
    song.albumID = QStringLiteral("5101");
    song.contentType = QStringLiteral("S");
    // The video never sets albumID, which the second expected body shows as an empty AlbumId.
    VideoDataModel video;
    video.contentID = QStringLiteral("91001");
    video.contentType = QStringLiteral("V");

    test::LogCapture capture;
    // Each report is awaited through its log line before the next one starts, so requests[i] lines
    // up with expected[i].
    APIServiceCore::Download::downloadComplet(song);
    ASSERT_TRUE(test::waitUntil([&] { return capture.lines().size() == 1; }));
    APIServiceCore::Download::downloadComplet(video);
    ASSERT_TRUE(test::waitUntil([&] { return capture.lines().size() == 2; }));
    // The reply is logged by its status and length, never word for word.
    for (const QString& line : capture.lines()) {
        EXPECT_TRUE(line.contains(
            QRegularExpression(QStringLiteral("INFO .* Download history reported: HTTP 200, [0-9]+ bytes"))))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("Success"))) << line.toStdString();
    }

    const auto requests = provider.requestsTo(kHistoryPath);
    ASSERT_EQ(requests.size(), 2u);
    // RootId and RootType repeat ContentId and ContentType in both bodies.
    const QJsonObject expected[] = {
        {{"AlbumId", "5101"},
         {"ContentId", "71001"},
         {"ContentType", "S"},
         {"RootId", "71001"},
         {"RootType", "S"}},
        {{"AlbumId", ""},
         {"ContentId", "91001"},
         {"ContentType", "V"},
         {"RootId", "91001"},
         {"RootType", "V"}},
    };
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].target, kHistoryPath);
        EXPECT_EQ(requests[i].header("Content-Type"), "application/json");
        EXPECT_EQ(requests[i].header("Authorization"), "Bearer session-7");
        EXPECT_EQ(test::jsonOf(requests[i].body).object(), expected[i]);
    }
}

TEST_F(DownloadRequestsTest, AFailedReportIsOnlyLogged) {
    // With the provider stopped the post fails, and since downloadComplet has no callback, an
    // ALERT line in the log is the only trace.
    provider.stop();
    test::LogCapture capture;
    APIServiceCore::Download::downloadComplet(SongDataModel{});
    ASSERT_TRUE(test::waitUntil([&] { return !capture.lines().isEmpty(); }));
    EXPECT_TRUE(capture.lines().front().contains(QLatin1String("ALERT")));
}

}  // namespace
}  // namespace varnoli
