#pragma once

#include <varnoli/Export.h>
#include <varnoli/VarnoliCoreNotifier.h>
#include <varnoli/VarnoliLogNotifier.h>

#include <QString>

#include <functional>
#include <memory>

namespace varnoli {

namespace ui {
class NavigationController;
class TabBarController;
struct Event;
}  // namespace ui

// The library's entry object. Call everything on the GUI thread.
//
//     auto notifier = std::make_shared<MyNotifier>();  // keep it alive
//     varnoli::VarnoliZR::shared().initialize(userToken, notifier);
//     varnoli::VarnoliZR::shared().gotoHome(tabBar, navigation);
class VARNOLI_EXPORT VarnoliZR final : public VarnoliLogNotifier {
public:
    static VarnoliZR& shared();

    // Stores `delegate` (held weakly, replacing any earlier one) and signs in
    // with `token`. The outcome arrives as delegate->tokenStatus(...); an
    // empty token is refused at once with "Token is empty".
    void initialize(const QString& token, std::weak_ptr<VarnoliCoreNotifier> delegate);

    // Exchanges a phone number for an operator token and hands it to
    // `complete` (true, token) or (false, ""); stores nothing. Pass the token
    // to initialize() to sign in.
    void login(const QString& number, std::function<void(bool success, const QString& token)> complete);

    // Opens the library's home screen on the host's navigation stack.
    void gotoHome(ui::TabBarController* tabController, ui::NavigationController* navigationController);
    // Passes a remote-control event (headset, lock screen) to the player.
    void eventRegister(const ui::Event& event);
    // Opens a feature by its code ("RC201", "RC202", "RC203", "RC204", "BNMAIN01", "BNALL01").
    void openPatch(const QString& patchID, ui::NavigationController* navigationController,
                   ui::TabBarController* tabController = nullptr);
    void gotoRadio(ui::NavigationController* nav, ui::TabBarController* tabController = nullptr);
    void openRadio(const QString& radioPlaylistID, ui::NavigationController* navigationController,
                   ui::TabBarController* tabController = nullptr);
    // Opens the content a shared content code names.
    void openRC(const QString& rcCode, ui::NavigationController* navigationController,
                ui::TabBarController* tabController = nullptr);
    // Deletes downloaded files and the on-device store.
    void clearAllCache();
    // Stops playback and removes the mini-player bar.
    void stopMusic();

    // Forwarded to the host's notifier, or dropped when there is none.
    void tokenStatus(bool token, const std::optional<QString>& error) override;
    void patchError(const QString& error) override;
    void pivorellError(const std::optional<QString>& error) override;
    void rcError(const std::optional<QString>& error) override;
    void shareContentWithRC(const QString& rc) override;

    VarnoliZR(const VarnoliZR&) = delete;
    VarnoliZR& operator=(const VarnoliZR&) = delete;

private:
    // What the entry keeps lives in the library's context, not here.
    VarnoliZR() = default;
};

}  // namespace varnoli
