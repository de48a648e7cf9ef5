#include <varnoli/ZRWrapper.h>

#include "api/DownloadedFiles.h"
#include "api/Login.h"
#include "core/AppData.h"
#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "database/FavouriteSync.h"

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
            fetchAllFavourite();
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

void ZRWrapper::clearAllCache() {
    const std::optional<QList<SongDataModel>> downloads = DatabaseHandler{viewContext()}.fetchAll();
    if (!downloads) {
        return;
    }
    for (const SongDataModel& download : *downloads) {
        removeItemFromDirectory(download.playURL.value_or(QString()));
    }
    // Emptied through the shared stack, so the live context goes on saving.
    if (auto destroyed = CoreDataManager::shared().destroyPersistentStores(); !destroyed) {
        log(LogLevel::alert, destroyed.error());
        return;
    }
    // The emptied store gets the server's favourites again at the next sign-in.
    AppData::shared().setIsFetchFavourite(false);
}

void ZRWrapper::stopMusic() {}

}  // namespace varnoli
