#include <varnoli/ZRWrapper.h>

#include "api/Login.h"
#include "core/AppData.h"

namespace varnoli {

ZRWrapper::ZRWrapper(std::weak_ptr<VarnoliLogNotifier> delegate) : delegate(std::move(delegate)) {}

ZRWrapper::~ZRWrapper() = default;

void ZRWrapper::initializer(const QString& token) {
    APIServiceCore::Login::logIn(token, [self = shared_from_this()](std::optional<QString> sessionToken,
                                                                    std::optional<QString> error) {
        const std::shared_ptr<VarnoliLogNotifier> host = self->delegate.lock();
        if (error) {
            if (host) {
                host->tokenStatus(false, error);
            }
            return;
        }
        if (sessionToken) {
            AppData::shared().setLoginToken(*sessionToken);
            if (host) {
                host->tokenStatus(true, std::nullopt);
            }
        }
    });
}

// The screens, the player and the store these entries lead to are not part of
// the library yet; until they are, the entries do nothing.
void ZRWrapper::gotoHome(ui::TabBarController*, ui::NavigationController*) {}
void ZRWrapper::eventRegister(const ui::Event&) {}
void ZRWrapper::openPatch(const QString&, ui::NavigationController*, ui::TabBarController*) {}
void ZRWrapper::gotoRadio(ui::NavigationController*, ui::TabBarController*) {}
void ZRWrapper::openRadio(const QString&, ui::NavigationController*, ui::TabBarController*) {}
void ZRWrapper::openRC(const QString&, ui::NavigationController*, ui::TabBarController*) {}
void ZRWrapper::clearAllCache() {}
void ZRWrapper::stopMusic() {}

}  // namespace varnoli
