#pragma once

#include "base/ServiceContext.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace varnoli::platform {

// A navigation a page asks for, before anything is fetched.
struct WebNavigationRequest {
    QUrl url;
    bool isMainFrame = true;
};

// A browser view for a web page the library shows. It follows a navigation
// only when the policy allows it, opens no new windows and downloads
// nothing. Handlers run on the GUI thread, never after the view is gone.
class WebView {
public:
    // True follows the navigation, false refuses it.
    using NavigationPolicy = std::function<bool(const WebNavigationRequest& request)>;
    using FailureHandler = std::function<void(const QString& description)>;

    virtual ~WebView() = default;

    // The widget to place in a screen; the screen's view may own it.
    virtual QWidget* widget() = 0;

    // Runs `source` at the end of every document, in the main frame only.
    virtual void addUserScript(const QString& source) = 0;
    // Asked about every navigation, the first load included; without one, none is followed.
    virtual void setNavigationPolicy(NavigationPolicy policy) = 0;
    // Told when a main-frame load fails. A load that another navigation
    // replaced or that stop() ended is no failure.
    virtual void setFailureHandler(FailureHandler handler) = 0;

    // Loads `url`; when it has not finished within `timeout`, the load stops
    // and fails as timed out.
    virtual void load(const QUrl& url, std::chrono::milliseconds timeout) = 0;
    virtual void stop() = 0;
};

// Makes the library's web views; tests install one that makes fakes.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    virtual std::unique_ptr<WebView> make() = 0;

    static WebViewFactory& shared() { return service<WebViewFactory>(); }
    static std::unique_ptr<WebViewFactory> makeDefault();
};

}  // namespace varnoli::platform
