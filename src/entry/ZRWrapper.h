#pragma once

#include <varnoli/VarnoliLogNotifier.h>

#include <QString>

#include <memory>

namespace varnoli {

class MainCoordinator;

namespace ui {
class NavigationController;
class TabBarController;
struct Event;
}  // namespace ui

// The work behind the entry operations of VarnoliZR: the library's
// composition root, where the coordinator, the services and the host's
// notifier meet.
class ZRWrapperProtocol {
public:
    virtual ~ZRWrapperProtocol() = default;

    virtual void initializer(const QString& token) = 0;
    virtual void gotoHome(ui::TabBarController* tabController,
                          ui::NavigationController* navigationController) = 0;
    virtual void eventRegister(const ui::Event& event) = 0;
    virtual void openPatch(const QString& patchID, ui::NavigationController* navigationController,
                           ui::TabBarController* tabController) = 0;
    virtual void gotoRadio(ui::NavigationController* nav, ui::TabBarController* tabController) = 0;
    virtual void openRadio(const QString& radioPlaylistID, ui::NavigationController* navigationController,
                           ui::TabBarController* tabController) = 0;
    virtual void openRC(const QString& rcCode, ui::NavigationController* navigationController,
                        ui::TabBarController* tabController) = 0;
    virtual void clearAllCache() = 0;
    virtual void stopMusic() = 0;
};

class ZRWrapper : public ZRWrapperProtocol, public std::enable_shared_from_this<ZRWrapper> {
public:
    // A wrapper always reports to someone; there is no wrapper without a delegate.
    explicit ZRWrapper(std::weak_ptr<VarnoliLogNotifier> notifier);
    ~ZRWrapper() override;

    // Signs in with the host's token; on success stores the session token and
    // reports tokenStatus(true), otherwise tokenStatus(false, reason).
    void initializer(const QString& token) override;

    void gotoHome(ui::TabBarController* tabController,
                  ui::NavigationController* navigationController) override;
    void eventRegister(const ui::Event& event) override;
    void openPatch(const QString& patchID, ui::NavigationController* navigationController,
                   ui::TabBarController* tabController) override;
    void gotoRadio(ui::NavigationController* nav, ui::TabBarController* tabController) override;
    void openRadio(const QString& radioPlaylistID, ui::NavigationController* navigationController,
                   ui::TabBarController* tabController) override;
    void openRC(const QString& rcCode, ui::NavigationController* navigationController,
                ui::TabBarController* tabController) override;
    void clearAllCache() override;
    void stopMusic() override;

    // The coordinator of the latest navigation entry call.
    std::shared_ptr<MainCoordinator> coordinator;
    std::weak_ptr<VarnoliLogNotifier> delegate;
};

}  // namespace varnoli
