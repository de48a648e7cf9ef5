#pragma once

#include "database/ManagedObjectContext.h"
#include "database/PersistentStore.h"
#include "platform/LibraryPaths.h"

#include <QString>

#include <expected>
#include <memory>
#include <optional>

namespace varnoli {

// The offline store's stack: the SQLite file and the one context over it.
// The library uses the shared stack over its own store file; tests and
// benchmarks build stacks over files of their own.
class CoreDataManager {
public:
    explicit CoreDataManager(QString storeFile = platform::LibraryPaths::storeFile());

    // The stack every store operation of the library goes through, built at
    // first use and kept by the library context.
    static CoreDataManager& shared();
    static std::unique_ptr<CoreDataManager> makeDefault();

    // The store, opened at the first call; the outcome is logged then. When
    // it cannot be opened, the reason is kept and every operation on this
    // stack fails softly with it.
    const std::expected<std::shared_ptr<PersistentStore>, QString>& persistentContainer();

    ManagedObjectContext& viewContext();

    // Empties the store through this stack: every object of every entity is
    // removed in one transaction, then the context's pending changes are
    // dropped. The context keeps working, so later saves are kept. On failure
    // nothing is removed.
    std::expected<void, QString> destroyPersistentStores();

private:
    QString storeFile_;
    std::optional<std::expected<std::shared_ptr<PersistentStore>, QString>> container_;
    std::unique_ptr<ManagedObjectContext> viewContext_;
};

// The shared stack's context, on which every store operation of the library works.
ManagedObjectContext& viewContext();

}  // namespace varnoli
