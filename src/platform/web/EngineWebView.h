#pragma once

#include "platform/web/WebView.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

namespace varnoli::platform {

class PolicyPage;

// The web view over the browser engine, in a private profile that keeps
// nothing on disk.
class EngineWebView : public QObject, public WebView {
public:
    EngineWebView();
    ~EngineWebView() override;

    QWidget* widget() override;
    void addUserScript(const QString& source) override;
    void setNavigationPolicy(NavigationPolicy policy) override;
    void setFailureHandler(FailureHandler handler) override;
    void load(const QUrl& url, std::chrono::milliseconds timeout) override;
    void stop() override;

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void timedOut();
    void fail(const QString& description);

    // Declared in the order they must go: the page before its profile.
    std::unique_ptr<QWebEngineProfile> profile_;
    std::unique_ptr<PolicyPage> page_;
    QPointer<QWebEngineView> view_;
    QTimer timeout_;
    FailureHandler onFailure_;
};

}  // namespace varnoli::platform
