/*
 * The host's entry object: each navigation, cache and playback call is handed to the ZRWrapper
 * held by LibraryEntry, and each report goes out through LibraryEntry's HostChannel. Only login
 * does its own work, asking for a token and reporting the outcome both to its callback and as
 * tokenStatus.
 */
#include <varnoli/VarnoliZR.h>

#include "api/ZRToken.h"
#include "coordinator/ScreenFactory.h"
#include "core/Log.h"
#include "entry/HostChannel.h"
#include "entry/LibraryScreens.h"
#include "entry/ZRWrapper.h"

namespace varnoli {

namespace {

// Dereferences the shared wrapper, so LibraryEntry must already hold one.
ZRWrapper& wrapper() {
    return *LibraryEntry::shared().wrapper;
}

}  // namespace

// The comma expression registers the library screens once, on the first call, since a static local
// is initialised only then; the entry itself is made after.
VarnoliZR& VarnoliZR::shared() {
    // The host's first call comes before any screen is made.
    [[maybe_unused]] static const bool screensNamed =
        (ScreenFactory::setDefaultScreens(&registerLibraryScreens), true);
    static VarnoliZR entry;
    return entry;
}

void VarnoliZR::initialize(const QString& token, std::weak_ptr<VarnoliCoreNotifier> delegate) {
    // The host is set before the token is checked, so even the empty-token report below reaches
    // it.
    LibraryEntry::shared().channel->host = std::move(delegate);
    if (token.isEmpty()) {
        tokenStatus(false, std::optional(QStringLiteral("Token is empty")));
        return;
    }
    wrapper().initializer(token);
}

void VarnoliZR::login(const QString& number, std::function<void(bool, const QString&)> complete) {
    APIServiceCore::ZRToken::getZRToken(
        number, [this, complete = std::move(complete)](std::expected<QString, platform::HttpError> token) {
            if (token) {
                // The callback hears the result before tokenStatus goes out to the host.
                complete(true, *token);
                tokenStatus(true, std::nullopt);
                return;
            }
            const QString& description = token.error().description;
            log(LogLevel::alert, description);
            complete(false, QString());
            // An empty error description is reported as no error text at all.
            tokenStatus(false, description.isEmpty() ? std::nullopt : std::optional<QString>(description));
        });
}

void VarnoliZR::gotoHome(ui::TabBarController* tabController,
                         ui::NavigationController* navigationController) {
    wrapper().gotoHome(tabController, navigationController);
}

void VarnoliZR::eventRegister(const ui::Event& event) {
    wrapper().eventRegister(event);
}

void VarnoliZR::openPatch(const QString& patchID, ui::NavigationController* navigationController,
                          ui::TabBarController* tabController) {
    wrapper().openPatch(patchID, navigationController, tabController);
}

void VarnoliZR::gotoRadio(ui::NavigationController* nav, ui::TabBarController* tabController) {
    wrapper().gotoRadio(nav, tabController);
}

void VarnoliZR::openRadio(const QString& radioPlaylistID, ui::NavigationController* navigationController,
                          ui::TabBarController* tabController) {
    wrapper().openRadio(radioPlaylistID, navigationController, tabController);
}

void VarnoliZR::openRC(const QString& rcCode, ui::NavigationController* navigationController,
                       ui::TabBarController* tabController) {
    wrapper().openRC(rcCode, navigationController, tabController);
}

// Clearing and stopping also go straight to the wrapper; neither checks for an earlier initialize.
void VarnoliZR::clearAllCache() {
    wrapper().clearAllCache();
}

void VarnoliZR::stopMusic() {
    wrapper().stopMusic();
}

// The five report methods only forward to the channel, which drops a report when the host is gone.
void VarnoliZR::tokenStatus(bool token, const std::optional<QString>& error) {
    LibraryEntry::shared().channel->tokenStatus(token, error);
}

void VarnoliZR::patchError(const QString& error) {
    LibraryEntry::shared().channel->patchError(error);
}

void VarnoliZR::pivorellError(const std::optional<QString>& error) {
    LibraryEntry::shared().channel->pivorellError(error);
}

void VarnoliZR::rcError(const std::optional<QString>& error) {
    LibraryEntry::shared().channel->rcError(error);
}

void VarnoliZR::shareContentWithRC(const QString& rc) {
    LibraryEntry::shared().channel->shareContentWithRC(rc);
}

}  // namespace varnoli
