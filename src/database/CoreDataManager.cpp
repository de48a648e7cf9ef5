#include "database/CoreDataManager.h"

#include "core/Log.h"

namespace varnoli {

CoreDataManager::CoreDataManager(QString storeFile) : storeFile_(std::move(storeFile)) {}

CoreDataManager& CoreDataManager::shared() {
    // Never destroyed: its SQLite connection must not be closed after Qt's
    // own statics are gone at exit. Committed data is already on disk.
    static CoreDataManager* const manager = new CoreDataManager();
    return *manager;
}

const std::expected<std::shared_ptr<PersistentStore>, QString>& CoreDataManager::persistentContainer() {
    if (!container_) {
        container_ = PersistentStore::open(storeFile_);
        if (*container_) {
            log(LogLevel::info, QStringLiteral("persistentContainer Load"));
        } else {
            log(LogLevel::alert, QStringLiteral("❌ Loading of store failed:") + container_->error());
        }
    }
    return *container_;
}

ManagedObjectContext& CoreDataManager::viewContext() {
    if (!viewContext_) {
        viewContext_ = std::make_unique<ManagedObjectContext>(persistentContainer());
    }
    return *viewContext_;
}

std::expected<void, QString> CoreDataManager::destroyPersistentStores() {
    const auto& container = persistentContainer();
    if (!container) {
        return std::unexpected(container.error());
    }
    if (auto removed = (*container)->removeAll(); !removed) {
        return removed;
    }
    viewContext().reset();
    return {};
}

ManagedObjectContext& viewContext() {
    return CoreDataManager::shared().viewContext();
}

}  // namespace varnoli
