// The caller-tune page in the real browser engine, on the stub's web pages.
#include "../coordinator/CoordinatorTest.h"

#include "models/feature/PivorellResponse.h"
#include "screens/web-view/WebViewVC.h"

#include "LogCapture.h"
#include "RecordingHostNotifier.h"
#include "WaitUntil.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace varnoli::test {
namespace {

constexpr std::chrono::seconds kEngineWait{30};

class WebViewSmokeTest : public CoordinatorTest {
protected:
    void SetUp() override {
        CoordinatorTest::SetUp();
        coordinator->delegate = host;
    }

    WebViewVC* shown() const { return qobject_cast<WebViewVC*>(navigation->presentedViewController()); }

    // Clicks the page's link with that id and waits until the screen has decided on it.
    void click(QWebEnginePage& page, const QString& id, const QString& path) {
        page.runJavaScript(QStringLiteral("document.getElementById('%1').click();").arg(id));
        ASSERT_TRUE(waitUntil([&] { return logs.lines().join(u'\n').contains(path); }, kEngineWait))
            << id.toStdString();
    }

    ScopedService<platform::WebViewFactory> engine{platform::WebViewFactory::makeDefault()};
    std::shared_ptr<RecordingLogNotifier> host = std::make_shared<RecordingLogNotifier>();
    LogCapture logs;
};

TEST_F(WebViewSmokeTest, FollowsTheReturnLinkAndRefusesForeignOnes) {
    const QString pages = toQString(provider.baseUrl()) + QStringLiteral("/pwa/");
    coordinator->gotoPivorell(DataClass{.pwaURL = pages + QStringLiteral("home?token=pw-8c41e2"),
                                        .redirectURL = pages + QStringLiteral("close"),
                                        .pwatopchartURL = {}},
                              true);
    ASSERT_NE(shown(), nullptr);
    auto* view = qobject_cast<QWebEngineView*>(shown()->webView->widget());
    ASSERT_NE(view, nullptr);
    QWebEnginePage& page = *view->page();
    ASSERT_TRUE(waitUntil([&] { return page.title() == QStringLiteral("Caller Tunes"); }, kEngineWait));
    const QUrl home = page.url();

    click(page, QStringLiteral("elsewhere"), QStringLiteral("localhost"));
    EXPECT_EQ(page.url(), home);
    EXPECT_NE(shown(), nullptr);

    click(page, QStringLiteral("done"), QStringLiteral("/pwa/close"));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(provider.requestsTo("/pwa/elsewhere").empty());
    EXPECT_TRUE(provider.requestsTo("/pwa/close").empty());
    EXPECT_TRUE(host->calls.isEmpty()) << host->calls.join(u',').toStdString();
}

}  // namespace
}  // namespace varnoli::test
