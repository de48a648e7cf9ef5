#pragma once

#include "platform/web/WebView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <optional>

namespace varnoli::test {

// Stands in for the browser engine: records what the screen asks of it and
// lets a test play the page's navigations and failures.
class FakeWebView : public platform::WebView {
public:
    explicit FakeWebView(FakeWebView** slot) : slot_(slot) { *slot_ = this; }
    ~FakeWebView() override {
        delete widget_.data();
        if (*slot_ == this) {
            *slot_ = nullptr;
        }
    }

    QWidget* widget() override { return widget_; }
    void addUserScript(const QString& source) override { scripts << source; }
    void setNavigationPolicy(NavigationPolicy policy) override { policy_ = std::move(policy); }
    void setFailureHandler(FailureHandler handler) override { onFailure_ = std::move(handler); }
    void load(const QUrl& url, std::chrono::milliseconds timeout) override {
        loaded = url;
        loadTimeout = timeout;
    }
    void stop() override { ++stops; }

    // What the engine would do: ask the policy; true when it follows.
    bool navigate(const QString& url, bool isMainFrame = true) {
        return policy_ && policy_({QUrl(url), isMainFrame});
    }
    void failLoad(const QString& description) {
        if (onFailure_) {
            onFailure_(description);
        }
    }

    QStringList scripts;
    std::optional<QUrl> loaded;
    std::chrono::milliseconds loadTimeout{0};
    int stops = 0;

private:
    FakeWebView** slot_;
    QPointer<QWidget> widget_ = new QWidget;
    NavigationPolicy policy_;
    FailureHandler onFailure_;
};

// Makes fakes and keeps the latest one alive in `latest` until it is destroyed.
class FakeWebViewFactory : public platform::WebViewFactory {
public:
    std::unique_ptr<platform::WebView> make() override { return std::make_unique<FakeWebView>(&latest); }

    FakeWebView* latest = nullptr;
};

}  // namespace varnoli::test
