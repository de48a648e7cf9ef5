#pragma once

// The steps the entity operations of DatabaseHandler share.

#include "core/Log.h"
#include "database/ManagedObjectContext.h"
#include "models/SongDataModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli::store {

enum class FetchFailure { logged, silent };

// The first matching object, or nothing (also when the fetch fails).
template <class Record>
std::optional<Record> first(const ManagedObjectContext& context, const FetchRequest& request,
                            FetchFailure failure = FetchFailure::logged) {
    std::expected<QList<Record>, QString> found = context.fetch<Record>(request);
    if (!found) {
        if (failure == FetchFailure::logged) {
            log(LogLevel::alert, found.error());
        }
        return std::nullopt;
    }
    if (found->isEmpty()) {
        return std::nullopt;
    }
    return found->first();
}

// The matching objects as song items; nothing, logged, when the fetch fails.
template <class Record>
std::optional<QList<SongDataModel>> songs(const ManagedObjectContext& context,
                                          std::optional<Predicate> predicate = std::nullopt) {
    std::expected<QList<Record>, QString> found = context.fetch<Record>({.predicate = std::move(predicate)});
    if (!found) {
        log(LogLevel::alert, found.error());
        return std::nullopt;
    }
    QList<SongDataModel> list;
    list.reserve(found->size());
    for (const Record& record : *found) {
        list.append(SongDataModel::fromRecord(record));
    }
    return list;
}

// Inserts a new object unless `stored` holds the one already there, which is
// left as it is and logged with `storedText`. True when inserted.
template <class Record>
bool insertUnlessStored(ManagedObjectContext& context, const std::optional<Record>& stored,
                        ContentAttributes attributes, const QString& storedText) {
    if (stored) {
        log(LogLevel::info, storedText);
        return false;
    }
    context.insert<Record>(std::move(attributes));
    return true;
}

}  // namespace varnoli::store
