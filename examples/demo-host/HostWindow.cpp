/*
 * A fixed 375 by 812 widget holding a tab bar controller with two tabs: a navigation stack rooted
 * at the host's first screen, and an About screen. The first screen's buttons call into the shared
 * VarnoliZR instance, passing the navigation controller and the tab bar controller. Library
 * callbacks for sign-in, errors and sharing arrive here and are written to the first screen's
 * status line. A successful sign-in also runs onSignIn and then opens the library's home.
 */
#include "HostWindow.h"

#include "HostScreen.h"

#include <varnoli/VarnoliZR.h>

#include "ui/NavigationController.h"
#include "ui/Screen.h"
#include "ui/TabBarController.h"

#include <QResizeEvent>

namespace {

using varnoli::VarnoliZR;

// A content code as the host receives it: "identifier_kind" in Base64.
QString contentCode(const char* text) {
    // The input bytes are Base64-encoded exactly as given, with no prefix or separator added.
    return QString::fromLatin1(QByteArray(text).toBase64());
}

}  // namespace

HostWindow::HostWindow() : tabs_(std::make_unique<varnoli::ui::TabBarController>()) {
    setWindowTitle(QStringLiteral("Varnoli demo host"));
    setFixedSize(375, 812);
    // The library's screen size is taken from the window, and resizeEvent keeps it in step.
    varnoli::ui::Screen::setSize(size());

    // open turns an action that takes the VarnoliZR instance, the navigation controller and the
    // tab bar controller into a no-argument tap handler. navigation_ is read through this only
    // when the button is tapped, so it is already set even though these handlers are built before
    // it is assigned.
    const auto open = [this](auto entry) {
        return [this, entry] { entry(VarnoliZR::shared(), navigation_, tabs_.get()); };
    };
    using Nav = varnoli::ui::NavigationController*;
    using Tabs = varnoli::ui::TabBarController*;
    first_ = new HostScreen(
        QStringLiteral("Demo host"),
        {{QStringLiteral("Open the library"),
          open([](VarnoliZR& zr, Nav nav, Tabs tabs) { zr.gotoHome(tabs, nav); })},
         {QStringLiteral("Latest releases (RC201)"),
          open([](VarnoliZR& zr, Nav nav, Tabs tabs) { zr.openPatch(QStringLiteral("RC201"), nav, tabs); })},
         {QStringLiteral("Caller tunes (BNMAIN01)"), open([](VarnoliZR& zr, Nav nav, Tabs tabs) {
              zr.openPatch(QStringLiteral("BNMAIN01"), nav, tabs);
          })},
         {QStringLiteral("Radio stations"),
          open([](VarnoliZR& zr, Nav nav, Tabs tabs) { zr.gotoRadio(nav, tabs); })},
         {QStringLiteral("Play Rainy Day Acoustic radio"),
          open([](VarnoliZR& zr, Nav nav, Tabs tabs) { zr.openRadio(QStringLiteral("6101"), nav, tabs); })},
         {QStringLiteral("Open a shared artist"),
          open([](VarnoliZR& zr, Nav nav, Tabs tabs) { zr.openRC(contentCode("3101_A"), nav, tabs); })},
         {QStringLiteral("Stop the music"), [] { VarnoliZR::shared().stopMusic(); }}});
    navigation_ = new varnoli::ui::NavigationController(first_);
    navigation_->setTabBarItem({QStringLiteral("Home"), {}, {}});
    auto* about = new HostScreen(QStringLiteral("About"), {});
    about->showStatus(QStringLiteral("This tab is the host's own; the library never touches it."));
    auto* aboutTab = new varnoli::ui::NavigationController(about);
    aboutTab->setTabBarItem({QStringLiteral("About"), {}, {}});
    tabs_->setViewControllers({navigation_, aboutTab});
    tabs_->setSelectedIndex(0);
    // The tab bar's view becomes a child of this widget and fills it; resizeEvent refits it
    // whenever the window changes size.
    tabs_->view()->setParent(this);
    tabs_->view()->setFrame(QRectF(rect()));
    // first_ already exists at this point, and showStatus forwards to it.
    showStatus(QStringLiteral("Signing in…"));
}

// The destructor is defined here, where TabBarController is a complete type, so the unique_ptr can
// delete it.
HostWindow::~HostWindow() = default;

void HostWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    varnoli::ui::Screen::setSize(event->size());
    tabs_->view()->setFrame(QRectF(rect()));
}

void HostWindow::tokenStatus(bool token, const std::optional<QString>& error) {
    // On failure with no error text, the message ends after "Sign-in failed: ".
    showStatus(token ? QStringLiteral("Signed in")
                     : QStringLiteral("Sign-in failed: %1").arg(error.value_or(QString())));
    // onSignIn runs before gotoHome, so a listener sees the outcome before the library's home
    // opens.
    if (onSignIn) {
        onSignIn(token);
    }
    if (token) {
        VarnoliZR::shared().gotoHome(tabs_.get(), navigation_);
    }
}

void HostWindow::patchError(const QString& error) {
    showStatus(QStringLiteral("Feature error: %1").arg(error));
}

void HostWindow::pivorellError(const std::optional<QString>& error) {
    showStatus(QStringLiteral("Caller-tune error: %1").arg(error.value_or(QString())));
}

void HostWindow::rcError(const std::optional<QString>& error) {
    showStatus(QStringLiteral("Content-code error: %1").arg(error.value_or(QString())));
}

void HostWindow::shareContentWithRC(const QString& rc) {
    showStatus(QStringLiteral("Share %1").arg(rc));
}

void HostWindow::showStatus(const QString& text) {
    first_->showStatus(text);
}
