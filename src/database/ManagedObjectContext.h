#pragma once

#include "database/PersistentStore.h"
#include "database/Predicate.h"
#include "database/StoredObjects.h"

#include <QList>
#include <QString>

#include <expected>
#include <memory>
#include <optional>

namespace varnoli {

struct FetchRequest {
    std::optional<Predicate> predicate = std::nullopt;  // none: every object
    std::optional<qint64> fetchLimit = std::nullopt;    // none: no limit
};

// The one place the library reads and writes the store through. Inserts and
// deletions stay pending until save() writes them all in one transaction; a
// failed save keeps them pending, so the next successful save writes them.
// Fetches see pending inserts and not pending deletions. Used on the GUI thread.
class ManagedObjectContext {
public:
    // A context over the opened store, or over none: then every fetch, and
    // every save with something to write, fails with the reason it was not
    // opened.
    explicit ManagedObjectContext(std::expected<std::shared_ptr<PersistentStore>, QString> store);

    // Stored objects of the record's entity in the order they were stored,
    // then pending inserts in the order they were made.
    template <class Record>
    std::expected<QList<Record>, QString> fetch(const FetchRequest& request = {}) const {
        std::expected<QList<ObjectRow>, QString> rows = fetchRows(Record::entity, request);
        if (!rows) {
            return std::unexpected(rows.error());
        }
        QList<Record> records;
        records.reserve(rows->size());
        for (ObjectRow& row : *rows) {
            records.append(Record{std::move(row.attributes), row.objectID});
        }
        return records;
    }

    template <class Record>
    void insert(ContentAttributes attributes) {
        insertRow(Record::entity, std::move(attributes));
    }

    // Marks a fetched object deleted; a pending insert is simply dropped.
    template <class Record>
    void deleteObject(const Record& object) {
        deleteRow(Record::entity, object.objectID);
    }

    std::expected<void, QString> save();

    // Drops every pending change.
    void reset();

    bool hasChanges() const;

private:
    std::expected<QList<ObjectRow>, QString> fetchRows(Entity entity, const FetchRequest& request) const;
    void insertRow(Entity entity, ContentAttributes attributes);
    void deleteRow(Entity entity, qint64 objectID);

    std::expected<std::shared_ptr<PersistentStore>, QString> store_;
    StoreChanges pending_;
    qint64 lastPendingID_ = 0;
};

}  // namespace varnoli
