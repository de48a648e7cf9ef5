/*
 * Holds one store and one context per stack, both built lazily at first use; viewContext opens the
 * store through persistentContainer, and destroyPersistentStores empties it and resets that same
 * context.
 */
#include "database/CoreDataManager.h"

#include "base/ServiceContext.h"
#include "core/Log.h"

namespace varnoli {

CoreDataManager::CoreDataManager(QString storeFile) : storeFile_(std::move(storeFile)) {}

CoreDataManager& CoreDataManager::shared() {
    return service<CoreDataManager>();
}

std::unique_ptr<CoreDataManager> CoreDataManager::makeDefault() {
    return std::make_unique<CoreDataManager>();
}

const std::expected<std::shared_ptr<PersistentStore>, QString>& CoreDataManager::persistentContainer() {
    // The outcome is cached, failure included, so a store that failed to open is not retried on
    // this stack.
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
    // Pending changes are dropped only after the removal succeeded; when it fails, they stay.
    viewContext().reset();
    return {};
}

ManagedObjectContext& viewContext() {
    return CoreDataManager::shared().viewContext();
}

}  // namespace varnoli
