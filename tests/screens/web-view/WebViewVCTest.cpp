#include "../ScreenTest.h"

#include "core/AppData.h"
#include "models/feature/PivorellResponse.h"
#include "screens/web-view/WebViewVC.h"

#include "LogCapture.h"
#include "RecordingHostNotifier.h"
#include "WaitUntilSettled.h"

#include <QMouseEvent>

namespace varnoli::test {
namespace {

constexpr auto kSessionPath = "/api/v5/ClientActivity/UserSession";
const QString kPage = QStringLiteral("http://127.0.0.1:8080/pwa/home?token=pw-1");
const QString kReturn = QStringLiteral("http://127.0.0.1:8080/pwa/close");

class WebViewVCTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        coordinator->delegate = host;
    }

    // Opens the page as a route does; true when it stayed on screen.
    bool open(const QString& page, bool isFromHome) {
        coordinator->gotoPivorell(DataClass{.pwaURL = page, .redirectURL = kReturn, .pwatopchartURL = {}},
                                  isFromHome);
        return shown() != nullptr;
    }

    WebViewVC* shown() const { return qobject_cast<WebViewVC*>(navigation->presentedViewController()); }
    static FakeWebViewFactory& factory() {
        return static_cast<FakeWebViewFactory&>(platform::WebViewFactory::shared());
    }
    static FakeWebView& web() { return *factory().latest; }

    std::shared_ptr<RecordingLogNotifier> host = std::make_shared<RecordingLogNotifier>();
};

TEST_F(WebViewVCTest, LoadsThePageWithTheViewportScriptAndATimeout) {
    ASSERT_TRUE(open(kPage, true));
    EXPECT_EQ(web().loaded, QUrl(kPage));
    EXPECT_EQ(web().loadTimeout, std::chrono::seconds(60));
    EXPECT_EQ(web().scripts, QStringList{WebViewVC::viewportScript()});
    EXPECT_EQ(WebViewVC::viewportScript().size(), 233);
    EXPECT_EQ(web().widget()->parentWidget(), shown()->view());
}

TEST_F(WebViewVCTest, FollowsItsOwnPagesAndClosesOnTheReturnAddressOnly) {
    ASSERT_TRUE(open(kPage, true));
    EXPECT_TRUE(web().navigate(QStringLiteral("http://127.0.0.1:8080/pwa/topchart")));
    EXPECT_TRUE(web().navigate(kReturn + QStringLiteral("/")));
    EXPECT_FALSE(web().navigate(QStringLiteral("http://localhost:8080/pwa/close")));
    EXPECT_FALSE(web().navigate(QStringLiteral("tel:+10000000000")));
    ASSERT_NE(shown(), nullptr);

    EXPECT_FALSE(web().navigate(kReturn));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(host->calls.isEmpty());
}

TEST_F(WebViewVCTest, AnAddressThatIsNoWebPageIsReportedAndCloses) {
    for (const QString& address :
         {QString(), QStringLiteral("not a page"), QStringLiteral("file:///etc/passwd")}) {
        host->calls.clear();
        EXPECT_FALSE(open(address, false)) << address.toStdString();
        EXPECT_EQ(host->calls,
                  QStringList{QStringLiteral("pivorellError(URL Create error : %1)").arg(address)});
        ASSERT_NE(factory().latest, nullptr);
        EXPECT_EQ(factory().latest->loaded, std::nullopt);
        flushDeletes();
    }
    EXPECT_EQ(AppData::shared().sessionStart(), std::nullopt);
}

TEST_F(WebViewVCTest, ALoadFailureIsReportedOnceAndCloses) {
    ASSERT_TRUE(open(kPage, true));
    FakeWebView& view = web();
    view.failLoad(QStringLiteral("Could not connect to the server."));
    view.failLoad(QStringLiteral("A second failure"));
    EXPECT_EQ(host->calls, QStringList{"pivorellError(Could not connect to the server.)"});
    EXPECT_EQ(shown(), nullptr);
    EXPECT_GE(view.stops, 1);
}

TEST_F(WebViewVCTest, AFailureWithoutAHostStillCloses) {
    coordinator->delegate.reset();
    ASSERT_TRUE(open(kPage, true));
    web().failLoad(QStringLiteral("offline"));
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(WebViewVCTest, OpenedByTheHostItIsAVisitOfItsOwn) {
    ASSERT_TRUE(open(kPage, false));
    const std::optional<QString> start = AppData::shared().sessionStart();
    ASSERT_TRUE(start.has_value());
    shown()->dismiss(false);
    ASSERT_TRUE(waitUntilSettled());
    const auto reports = provider.requestsTo(kSessionPath);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].body.find(start->toStdString()), std::string::npos);
}

TEST_F(WebViewVCTest, OpenedFromHomeItLeavesTheSessionAlone) {
    ASSERT_TRUE(open(kPage, true));
    EXPECT_EQ(AppData::shared().sessionStart(), std::nullopt);
    shown()->dismiss(false);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(provider.requestsTo(kSessionPath).empty());
}

TEST_F(WebViewVCTest, ASwipeFromTheLeftEdgeClosesOnlyWhenItEnds) {
    ASSERT_TRUE(open(kPage, true));
    QWidget* content = web().widget();
    const auto send = [content](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, content->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(content, &event);
    };
    // Turned back before it began: no swipe.
    send(QEvent::MouseButtonPress, {5, 300});
    send(QEvent::MouseMove, {-20, 300});
    send(QEvent::MouseButtonRelease, {-20, 300});
    ASSERT_NE(shown(), nullptr);

    send(QEvent::MouseButtonPress, {5, 300});
    send(QEvent::MouseMove, {60, 300});
    send(QEvent::MouseMove, {160, 300});
    ASSERT_NE(shown(), nullptr);
    send(QEvent::MouseButtonRelease, {160, 300});
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(WebViewVCTest, TheNavigationLogLeavesOutQueryAndFragment) {
    ASSERT_TRUE(open(kPage, true));
    LogCapture logs;
    web().navigate(QStringLiteral("http://user:secret@127.0.0.1:8080/pwa/topchart?token=pw-1#chart"));
    ASSERT_EQ(logs.lines().size(), 1);
    EXPECT_TRUE(logs.lines()[0].contains(QStringLiteral("http://127.0.0.1:8080/pwa/topchart")));
    EXPECT_FALSE(logs.lines()[0].contains(QStringLiteral("pw-1")));
    EXPECT_FALSE(logs.lines()[0].contains(QStringLiteral("secret")));
    EXPECT_FALSE(logs.lines()[0].contains(QStringLiteral("#chart")));
}

}  // namespace
}  // namespace varnoli::test
