#pragma once

#include <varnoli/VarnoliCoreNotifier.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace varnoli::ui {
class NavigationController;
class TabBarController;
}  // namespace varnoli::ui

class HostScreen;

// The demo host's phone-sized window: a tab bar whose first tab is a
// navigation stack on the host's own first screen, where the library's
// screens are pushed. It also hears the library's callbacks, as a real
// host's own controller would, shows the latest one on that screen, and
// opens the library's home once signed in.
class HostWindow : public QWidget, public varnoli::VarnoliCoreNotifier {
public:
    HostWindow();
    ~HostWindow() override;

    varnoli::ui::NavigationController* navigation() const { return navigation_; }
    varnoli::ui::TabBarController* tabs() const { return tabs_.get(); }
    HostScreen* firstScreen() const { return first_; }

    // The outcome of signing in, once shown and before the library opens.
    std::function<void(bool signedIn)> onSignIn;

    void tokenStatus(bool token, const std::optional<QString>& error) override;
    void patchError(const QString& error) override;
    void pivorellError(const std::optional<QString>& error) override;
    void rcError(const std::optional<QString>& error) override;
    void shareContentWithRC(const QString& rc) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStatus(const QString& text);

    std::unique_ptr<varnoli::ui::TabBarController> tabs_;
    varnoli::ui::NavigationController* navigation_;
    HostScreen* first_;
};
