/*
 * Shows a web page in the app and decides each navigation through a WebPagePolicy built from the
 * page, the return address and the configured hosts. viewDidLoad either loads the page or reports
 * the error and closes. close sets closing_ and dismisses at once, or in viewDidAppear if the
 * screen is not yet on screen. closing_ makes close run only once and silences later navigations
 * and failures. Unless opened from home, loading stores a session start and disappearing reports
 * the session end.
 */
#include "screens/web-view/WebViewVC.h"

#include "coordinator/LibrarySession.h"
#include "coordinator/MainCoordinator.h"
#include "core/AppData.h"
#include "core/CurrentDateString.h"
#include "core/Log.h"
#include "platform/ServiceConfig.h"
#include "platform/Url.h"
#include "screens/web-view/WebPagePolicy.h"
#include "ui/ScreenEdgePanGesture.h"

#include <QWidget>

namespace varnoli {

namespace {

// The address without what may carry a token: user info, query and fragment.
QString loggedAddress(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

}  // namespace

QString WebViewVC::viewportScript() {
    return QStringLiteral(
        "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = "
        "'width=device-width, "
        "initial-scale=1.0, maximum- scale=1.0, user-scalable=no';var head = "
        "document.getElementsByTagName('head')[0];head.appendChild(meta);");
}

WebViewVC::WebViewVC(WebViewVCValues values, std::shared_ptr<MainCoordinator> opener)
    : coordinator(std::move(opener)),
      webView(platform::WebViewFactory::shared().make()),
      pwaUrl(std::move(values.pwaUrl)),
      redirectUrl(std::move(values.redirectUrl)),
      isFromHome(values.isFromHome) {}

WebViewVC::~WebViewVC() = default;

void WebViewVC::viewDidLoad() {
    view()->setBackgroundColor(Qt::white);
    webView->widget()->setParent(view());
    webView->widget()->show();
    webView->addUserScript(viewportScript());

    // A missing pwaUrl, one that makes no URL, or one that is not http(s) ends here. policy_ is
    // never created in that case, and no navigation handler is installed without it.
    const std::optional<QUrl> page = pwaUrl ? platform::makeUrl(*pwaUrl) : std::nullopt;
    if (!page || !WebPagePolicy::isWebUrl(*page)) {
        reportToHost(QStringLiteral("URL Create error : ") + pwaUrl.value_or(QString()));
        close();
        return;
    }
    policy_ = std::make_unique<WebPagePolicy>(
        *page, redirectUrl, platform::ServiceConfig::current().webPageHosts.split(QLatin1Char(',')));
    webView->setNavigationPolicy(
        [this](const platform::WebNavigationRequest& request) { return allowNavigation(request); });
    webView->setFailureHandler([this](const QString& description) { failWithError(description); });
    webView->load(*page, kLoadTimeout);
    if (!isFromHome) {
        AppData::shared().setSessionStart(currentDateString());
    }
    leftGesture = new ui::ScreenEdgePanGesture(
        view(), [this](const ui::ScreenEdgePanGesture& gesture) { screenEdgeSwiped(gesture); });
}

void WebViewVC::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    if (closing_) {
        dismiss(true);
    }
}

void WebViewVC::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    if (!isFromHome) {
        reportSessionEnd();
    }
}

void WebViewVC::viewDidLayoutSubviews() {
    // The web widget is a plain child of the view, so its size is set by hand on each layout.
    webView->widget()->setGeometry(view()->rect());
}

void WebViewVC::screenEdgeSwiped(const ui::ScreenEdgePanGesture& gesture) {
    // Only the end of the edge swipe closes the screen; earlier gesture states do nothing.
    if (gesture.state() == ui::ScreenEdgePanGesture::State::Ended) {
        close();
    }
}

bool WebViewVC::allowNavigation(const platform::WebNavigationRequest& request) {
    // Once closing has begun, every navigation is refused, even one the policy would follow.
    if (closing_) {
        return false;
    }
    if (request.isMainFrame) {
        // Only main-frame addresses are logged, without user info, query or fragment.
        log(LogLevel::alert, loggedAddress(request.url));
    }
    switch (policy_->decide(request.url, request.isMainFrame)) {
        case WebPagePolicy::Decision::follow:
            return true;
        case WebPagePolicy::Decision::refuse:
            return false;
        case WebPagePolicy::Decision::returnToLibrary:
            // The return address itself is never loaded; reaching it only closes the screen.
            close();
            return false;
    }
    return false;
}

void WebViewVC::failWithError(const QString& description) {
    if (closing_) {
        return;
    }
    reportToHost(description);
    close();
}

void WebViewVC::reportToHost(const QString& error) {
    if (!coordinator) {
        return;
    }
    // With no coordinator, or with its host already gone, the error is dropped.
    if (const std::shared_ptr<VarnoliLogNotifier> host = coordinator->delegate.lock()) {
        host->pivorellError(error);
    }
}

void WebViewVC::close() {
    if (closing_) {
        return;
    }
    closing_ = true;
    webView->stop();
    // Closing while the page is still being presented waits until it is on screen.
    if (isAppeared()) {
        dismiss(true);
    }
}

}  // namespace varnoli
