#pragma once

#include "database/Predicate.h"
#include "database/SchemaSteps.h"
#include "database/StoredObjects.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <expected>
#include <memory>
#include <optional>

namespace varnoli {

// One object of an entity with its id (see StoredObject).
struct ObjectRow {
    qint64 objectID = 0;
    ContentAttributes attributes;
};

// What a save changes in one entity.
struct EntityChanges {
    QList<ObjectRow> inserts;  // their ids are not written
    QSet<qint64> deletes;      // stored row ids

    bool isEmpty() const { return inserts.isEmpty() && deletes.isEmpty(); }
};

using StoreChanges = std::array<EntityChanges, allEntities.size()>;

// The SQLite file behind the offline store: one table per entity, WAL
// journal, and a schema version so later versions can migrate. Values go in
// as bound parameters only. Used from the thread that opened it.
class PersistentStore {
public:
    // Opens the file, creating it when absent, and brings its schema up to
    // date. Fails with the reason when the file cannot be used.
    static std::expected<std::shared_ptr<PersistentStore>, QString> open(const QString& file);

    ~PersistentStore();
    PersistentStore(const PersistentStore&) = delete;
    PersistentStore& operator=(const PersistentStore&) = delete;

    // The entity's stored objects that match, in the order they were stored.
    std::expected<QList<ObjectRow>, QString> select(Entity entity,
                                                    const std::optional<Predicate>& predicate) const;

    // Writes all changes in one transaction, or none of them.
    std::expected<void, QString> write(const StoreChanges& changes);

    // Removes every object of every entity in one transaction.
    std::expected<void, QString> removeAll();

    // The schema version this library writes: one per schema step.
    static constexpr int schemaVersion = static_cast<int>(schemaSteps.size());

private:
    explicit PersistentStore(QString connectionName);
    std::expected<void, QString> prepare();
    std::expected<void, QString> migrate();

    QString connectionName_;
};

}  // namespace varnoli
