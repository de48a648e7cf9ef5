#pragma once

#include "coordinator/ScreenValues.h"
#include "platform/web/WebView.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

namespace varnoli {

class MainCoordinator;
class WebPagePolicy;

namespace ui {
class ScreenEdgePanGesture;
}

// The operator's caller-tune web page, full screen at the phone's width. It
// closes when the page heads for its return address, when a load fails
// (telling the host) or when the user swipes in from the left edge. Opened
// by the host rather than from the home feed, it counts as a visit of its own.
class WebViewVC : public ui::ViewController {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kLoadTimeout{60};
    // Fits the page to the phone's width; added at the end of every document.
    static QString viewportScript();

    WebViewVC(WebViewVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~WebViewVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    std::unique_ptr<platform::WebView> webView;
    std::optional<QString> pwaUrl;
    std::optional<QString> redirectUrl;
    bool isFromHome = true;
    QPointer<ui::ScreenEdgePanGesture> leftGesture;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void screenEdgeSwiped(const ui::ScreenEdgePanGesture& gesture);

private:
    bool allowNavigation(const platform::WebNavigationRequest& request);
    void failWithError(const QString& description);
    void reportToHost(const QString& error);
    // Dismisses the page once, stopping what it still loads.
    void close();

    std::unique_ptr<WebPagePolicy> policy_;
    bool closing_ = false;
};

}  // namespace varnoli
