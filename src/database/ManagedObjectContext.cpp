/*
 * Keeps each entity's pending inserts and deletions in memory, merges them into the rows the store
 * returns on every fetch, and hands all of them to PersistentStore::write in one call on save.
 * Pending inserts carry negative ids, so a deletion can tell them apart from stored rows.
 */
#include "database/ManagedObjectContext.h"

#include <algorithm>

namespace varnoli {

ManagedObjectContext::ManagedObjectContext(std::expected<std::shared_ptr<PersistentStore>, QString> store)
    : store_(std::move(store)) {}

std::expected<QList<ObjectRow>, QString> ManagedObjectContext::fetchRows(Entity entity,
                                                                         const FetchRequest& request) const {
    if (!store_) {
        return std::unexpected(store_.error());
    }
    std::expected<QList<ObjectRow>, QString> rows = (*store_)->select(entity, request.predicate);
    if (!rows) {
        return rows;
    }
    const EntityChanges& pending = pending_[entityIndex(entity)];
    // Deletions hold only stored row ids, so they are filtered out before the pending inserts are
    // appended.
    rows->removeIf([&pending](const ObjectRow& row) { return pending.deletes.contains(row.objectID); });
    for (const ObjectRow& row : pending.inserts) {
        if (!request.predicate || request.predicate->matches(row.attributes)) {
            rows->append(row);
        }
    }
    // The limit applies after the merge, so pending inserts count toward it. With a limit of 2,
    // three stored rows and one insert, only the first two stored rows remain. A negative limit
    // leaves no rows.
    if (request.fetchLimit && rows->size() > *request.fetchLimit) {
        rows->resize(std::max<qint64>(*request.fetchLimit, 0));
    }
    return rows;
}

void ManagedObjectContext::insertRow(Entity entity, ContentAttributes attributes) {
    // The pre-decrement hands out -1, then -2, and so on. reset does not rewind the counter.
    pending_[entityIndex(entity)].inserts.append(ObjectRow{--lastPendingID_, std::move(attributes)});
}

void ManagedObjectContext::deleteRow(Entity entity, qint64 objectID) {
    EntityChanges& pending = pending_[entityIndex(entity)];
    if (objectID < 0) {
        pending.inserts.removeIf([objectID](const ObjectRow& row) { return row.objectID == objectID; });
    } else {
        pending.deletes.insert(objectID);
    }
}

std::expected<void, QString> ManagedObjectContext::save() {
    // With nothing pending this succeeds without touching the store, even one that failed to open.
    if (!hasChanges()) {
        return {};
    }
    if (!store_) {
        return std::unexpected(store_.error());
    }
    if (auto written = (*store_)->write(pending_); !written) {
        return written;
    }
    reset();
    return {};
}

void ManagedObjectContext::reset() {
    pending_ = {};
}

bool ManagedObjectContext::hasChanges() const {
    return std::ranges::any_of(pending_, [](const EntityChanges& changes) { return !changes.isEmpty(); });
}

}  // namespace varnoli
