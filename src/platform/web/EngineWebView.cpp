/*
 * Wraps a QWebEngineView around a PolicyPage in an off-the-record profile, cancelling every
 * download and turning off the context menu. load() starts a single-shot timer along with the page
 * load. loadingChanged() stops the timer when the load ends; if the timer fires first, timedOut()
 * stops the page and reports a failure. Failures reach the handler set by setFailureHandler()
 * through fail(), which does nothing when there is none.
 */
#include "platform/web/EngineWebView.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace varnoli::platform {

// Puts every navigation to the policy and opens no windows.
class PolicyPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    WebView::NavigationPolicy policy;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        // With no policy set, every navigation is refused, the first load included.
        return policy && policy(WebNavigationRequest{url, isMainFrame});
    }
    // Returning null refuses every new window or tab the page asks for.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

EngineWebView::EngineWebView()
    // A profile without a storage name is off the record.
    : profile_(std::make_unique<QWebEngineProfile>()),
      page_(std::make_unique<PolicyPage>(profile_.get())),
      view_(new QWebEngineView) {
    connect(profile_.get(), &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { download->cancel(); });
    view_->setPage(page_.get());
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    connect(page_.get(), &QWebEnginePage::loadingChanged, this, &EngineWebView::loadingChanged);
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &EngineWebView::timedOut);
}

EngineWebView::~EngineWebView() {
    timeout_.stop();
    // The view goes in the body, before the member page it shows is destroyed.
    delete view_.data();
}

QWidget* EngineWebView::widget() {
    return view_;
}

void EngineWebView::addUserScript(const QString& source) {
    QWebEngineScript script;
    script.setSourceCode(source);
    // Scripts run once the document is parsed, in the page's own world, so they see the page's
    // script objects.
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    script.setWorldId(QWebEngineScript::MainWorld);
    page_->scripts().insert(script);
}

void EngineWebView::setNavigationPolicy(NavigationPolicy policy) {
    page_->policy = std::move(policy);
}

void EngineWebView::setFailureHandler(FailureHandler handler) {
    onFailure_ = std::move(handler);
}

void EngineWebView::load(const QUrl& url, std::chrono::milliseconds timeout) {
    // Starting the running timer again drops the previous load's deadline.
    timeout_.start(timeout);
    page_->load(url);
}

void EngineWebView::stop() {
    timeout_.stop();
    page_->triggerAction(QWebEnginePage::Stop);
}

void EngineWebView::loadingChanged(const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            return;
        // A stopped load is no failure, so only the timer is stopped.
        case QWebEngineLoadingInfo::LoadStoppedStatus:
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            timeout_.stop();
            return;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            timeout_.stop();
            // An error status still shows the server's page, as a browser does.
            if (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain) {
                fail(info.errorString());
            }
            return;
    }
}

void EngineWebView::timedOut() {
    // The timer is single-shot, so this runs once per load; the page stops before the failure is
    // reported.
    page_->triggerAction(QWebEnginePage::Stop);
    fail(QStringLiteral("The request timed out."));
}

void EngineWebView::fail(const QString& description) {
    if (onFailure_) {
        onFailure_(description);
    }
}

std::unique_ptr<WebViewFactory> WebViewFactory::makeDefault() {
    class EngineFactory : public WebViewFactory {
    public:
        std::unique_ptr<WebView> make() override { return std::make_unique<EngineWebView>(); }
    };
    return std::make_unique<EngineFactory>();
}

}  // namespace varnoli::platform
