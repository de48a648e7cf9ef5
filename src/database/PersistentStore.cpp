/*
 * Opens a SQLite file through a named Qt SQL connection, brings its schema up to date, and reads
 * and writes the rows of the entity tables. open registers the connection and hands it to a new
 * store. prepare then opens it, switches the journal to WAL and runs migrate. The destructor
 * closes and removes the connection. Reads go through QSqlQuery with a condition built from a
 * Predicate and re-checked in C++. Writes go through SqliteStatement inside inTransaction, with
 * deletions before insertions for each entity. Every failure comes back as trimmed driver error
 * text.
 */
#include "database/PersistentStore.h"

#include "database/SqliteStatement.h"
#include "platform/OwnerOnly.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <span>

namespace varnoli {

namespace {

using Outcome = std::expected<void, QString>;

QString errorText(const QSqlError& error) {
    return error.text().trimmed();
}

Outcome run(QSqlQuery& query) {
    if (!query.exec()) {
        return std::unexpected(errorText(query.lastError()));
    }
    return {};
}

Outcome run(const QSqlDatabase& database, const QString& statement) {
    QSqlQuery query(database);
    if (!query.exec(statement)) {
        return std::unexpected(errorText(query.lastError()));
    }
    return {};
}

Outcome prepareQuery(QSqlQuery& query, const QString& statement) {
    if (!query.prepare(statement)) {
        return std::unexpected(errorText(query.lastError()));
    }
    return {};
}

// Runs `work` in one transaction: committed when it succeeds, rolled back
// when it or the commit fails.
template <class Work>
Outcome inTransaction(QSqlDatabase database, Work&& work) {
    // When the transaction cannot begin, work never runs.
    if (!database.transaction()) {
        return std::unexpected(errorText(database.lastError()));
    }
    Outcome done = work();
    // A failed commit turns success into failure, so the rollback below also covers work whose
    // commit did not go through.
    if (done && !database.commit()) {
        done = std::unexpected(errorText(database.lastError()));
    }
    if (!done) {
        // The rollback's own result is not checked, so the first error is the one reported.
        database.rollback();
    }
    return done;
}

// Gives the names in attributeColumns order, such as "albumID, albumName, ...". select and
// insertRows rely on that same order for result fields and bind positions.
QString columnList() {
    QStringList names;
    for (const AttributeColumn& column : attributeColumns) {
        names << QString::fromLatin1(column.name);
    }
    return names.join(QStringLiteral(", "));
}

QString tableName(Entity entity) {
    return QString::fromLatin1(entityName(entity));
}

// Looks the column up by member pointer. A member that is absent from attributeColumns trips the
// assertion.
QString columnName(std::optional<QString> ContentAttributes::*member) {
    const auto column = std::ranges::find(attributeColumns, member, &AttributeColumn::member);
    Q_ASSERT(column != attributeColumns.end());
    return QString::fromLatin1(column->name);
}

// An empty text is kept apart from an absent one: a null QString would be
// written as NULL.
QVariant boundText(const std::optional<QString>& text) {
    if (!text) {
        return QVariant();
    }
    return QVariant(text->isNull() ? QStringLiteral("") : *text);
}

std::expected<int, QString> storedVersion(const QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT version FROM SchemaVersion"))) {
        return std::unexpected(errorText(query.lastError()));
    }
    // A table with no row reads as version 0, which is what a freshly created SchemaVersion table
    // gives, so every step runs.
    return query.next() ? query.value(0).toInt() : 0;
}

// The condition SQLite can check for the predicate, with its one value bound
// later; none when SQLite cannot: it folds only ASCII letters, so the
// case-insensitive comparison is left to Predicate::matches.
std::optional<QString> sqlCondition(const Predicate& predicate) {
    const QString column = columnName(predicate.attribute);
    switch (predicate.comparison) {
        case Predicate::Comparison::equals:
            return column + QStringLiteral(" = ?");
        case Predicate::Comparison::beginsWith:
            // instr returns the 1-based position of the first occurrence, so a result of 1 is a
            // case-sensitive prefix test. instr('Hello', 'Hel') is 1 and instr('xHel', 'Hel') is
            // 2. An empty value gives 1 for every non-NULL column, which agrees with startsWith.
            return QStringLiteral("instr(%1, ?) = 1").arg(column);
        case Predicate::Comparison::equalsIgnoringCase:
            return std::nullopt;
    }
    // This is reached only for a value outside the enum. No condition means no WHERE clause, and
    // matches in select decides instead.
    return std::nullopt;
}

Outcome deleteRows(const QSqlDatabase& database, Entity entity, const QSet<qint64>& ids) {
    // No statement is prepared for an entity that has nothing to delete.
    if (ids.isEmpty()) {
        return {};
    }
    auto statement = SqliteStatement::prepare(
        database, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(tableName(entity)));
    if (!statement) {
        return std::unexpected(statement.error());
    }
    // One prepared statement is rebound and rerun for each id. The first failure stops the loop,
    // and the transaction around write rolls everything back.
    for (qint64 id : ids) {
        statement->bindInteger(1, id);
        if (auto done = statement->run(); !done) {
            return done;
        }
    }
    return {};
}

Outcome insertRows(const QSqlDatabase& database, Entity entity, const QList<ObjectRow>& rows) {
    if (rows.isEmpty()) {
        return {};
    }
    QStringList placeholders;
    // One placeholder per column, so the 14 columns give fourteen "?" joined with ", ".
    placeholders.fill(QStringLiteral("?"), attributeColumns.size());
    auto statement = SqliteStatement::prepare(
        database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tableName(entity), columnList(), placeholders.join(u", ")));
    if (!statement) {
        return std::unexpected(statement.error());
    }
    for (const ObjectRow& row : rows) {
        for (std::size_t index = 0; index < attributeColumns.size(); ++index) {
            // SQLite parameters count from 1, hence index + 1. The row's objectID is not bound, so
            // the table assigns a fresh id. The bound text points into row, which lives past the
            // run below.
            statement->bindText(static_cast<int>(index) + 1, row.attributes.*attributeColumns[index].member);
        }
        if (auto done = statement->run(); !done) {
            return done;
        }
    }
    return {};
}

}  // namespace

std::expected<std::shared_ptr<PersistentStore>, QString> PersistentStore::open(const QString& file) {
    // SQLite gives its journal and shared-memory files the store file's mode,
    // so an owner-only store keeps all of them owner-only.
    if (!platform::makeOwnerOnlyFile(file)) {
        return std::unexpected(QStringLiteral("The store file cannot be made private to its owner: ") + file);
    }
    // A process-wide counter gives each store its own connection name, such as varnoli-store-1 and
    // then varnoli-store-2. Two open stores therefore never share a connection.
    static std::atomic<int> opened = 0;
    const QString connectionName = QStringLiteral("varnoli-store-%1").arg(++opened);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(file);
    }
    // From here on the store owns the connection, so every failure below closes it.
    std::shared_ptr<PersistentStore> store(new PersistentStore(connectionName));
    // On failure the shared_ptr drops the store here, and its destructor closes and removes the
    // connection.
    if (auto prepared = store->prepare(); !prepared) {
        return std::unexpected(prepared.error());
    }
    return store;
}

PersistentStore::PersistentStore(QString connectionName) : connectionName_(std::move(connectionName)) {}

PersistentStore::~PersistentStore() {
    // Passing false fetches the connection without trying to open it.
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

Outcome PersistentStore::prepare() {
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    if (!database.open()) {
        return std::unexpected(errorText(database.lastError()));
    }
    // The first statement reads the file, so a file that is no store fails here.
    if (auto journal = run(database, QStringLiteral("PRAGMA journal_mode = WAL")); !journal) {
        return journal;
    }
    return migrate();
}

Outcome PersistentStore::migrate() {
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    // Creating the version table, reading it and running the steps share one transaction. A
    // failing step therefore leaves the file at its old version.
    return inTransaction(database, [&database]() -> Outcome {
        if (auto made = run(database, QStringLiteral("CREATE TABLE IF NOT EXISTS SchemaVersion "
                                                     "(version INTEGER NOT NULL)"));
            !made) {
            return made;
        }
        const std::expected<int, QString> stored = storedVersion(database);
        if (!stored) {
            return std::unexpected(stored.error());
        }
        // A file with a higher version is refused without any change. For example, a stored 2
        // against a schemaVersion of 1 is refused.
        if (*stored > schemaVersion) {
            return std::unexpected(
                QStringLiteral("The store was written by a newer version of the library (schema %1).")
                    .arg(*stored));
        }
        // This is checked before subspan, where a negative value cast to size_t would be out of
        // range.
        if (*stored < 0) {
            return std::unexpected(
                QStringLiteral("The store records no valid schema version (%1).").arg(*stored));
        }
        if (*stored == schemaVersion) {
            return {};
        }
        // Runs only the missing steps. A stored 0 with one step runs schemaSteps[0], and a stored
        // k skips the first k steps.
        for (const auto& step : std::span(schemaSteps).subspan(static_cast<std::size_t>(*stored))) {
            for (const char* statement : step) {
                if (auto done = run(database, QString::fromLatin1(statement)); !done) {
                    return done;
                }
            }
        }
        // The table is emptied before the new row goes in, so it holds a single version row.
        if (auto cleared = run(database, QStringLiteral("DELETE FROM SchemaVersion")); !cleared) {
            return cleared;
        }
        QSqlQuery record(database);
        if (auto prepared =
                prepareQuery(record, QStringLiteral("INSERT INTO SchemaVersion (version) VALUES (?)"));
            !prepared) {
            return prepared;
        }
        // The step count is written as the version that the next open compares against.
        record.bindValue(0, schemaVersion);
        return run(record);
    });
}

std::expected<QList<ObjectRow>, QString> PersistentStore::select(
    Entity entity, const std::optional<Predicate>& predicate) const {
    // A predicate with no SQL condition, such as equalsIgnoringCase, reads every row of the table,
    // and the loop below filters them.
    const std::optional<QString> condition = predicate ? sqlCondition(*predicate) : std::nullopt;
    QString statement = QStringLiteral("SELECT id, %1 FROM %2").arg(columnList(), tableName(entity));
    if (condition) {
        statement += QStringLiteral(" WHERE ") + *condition;
    }
    // Ordering by id gives the order of storing, because AUTOINCREMENT ids only grow.
    statement += QStringLiteral(" ORDER BY id");

    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    if (auto prepared = prepareQuery(query, statement); !prepared) {
        return std::unexpected(prepared.error());
    }
    if (condition) {
        // Position 0 is the single ? in the condition.
        query.bindValue(0, boundText(predicate->value));
    }
    if (auto done = run(query); !done) {
        return std::unexpected(done.error());
    }
    QList<ObjectRow> rows;
    while (query.next()) {
        // Field 0 is the id, and the attribute columns follow from field 1 in columnList order.
        ObjectRow row{.objectID = query.value(0).toLongLong(), .attributes = {}};
        for (std::size_t index = 0; index < attributeColumns.size(); ++index) {
            const int field = static_cast<int>(index) + 1;
            // A NULL column leaves the attribute absent, which keeps absent apart from empty.
            if (!query.isNull(field)) {
                row.attributes.*attributeColumns[index].member = query.value(field).toString();
            }
        }
        // SQLite narrowed the rows; the predicate's own rule decides.
        if (!predicate || predicate->matches(row.attributes)) {
            rows.append(std::move(row));
        }
    }
    // next() returns false both at the end of the rows and on an error, and only the error tells
    // the two apart.
    if (query.lastError().isValid()) {
        return std::unexpected(errorText(query.lastError()));
    }
    return rows;
}

Outcome PersistentStore::write(const StoreChanges& changes) {
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return inTransaction(database, [&]() -> Outcome {
        // Entities are handled in allEntities order, and for each one its deletions run before its
        // insertions.
        for (Entity entity : allEntities) {
            const EntityChanges& entityChanges = changes[entityIndex(entity)];
            if (auto removed = deleteRows(database, entity, entityChanges.deletes); !removed) {
                return removed;
            }
            if (auto inserted = insertRows(database, entity, entityChanges.inserts); !inserted) {
                return inserted;
            }
        }
        return {};
    });
}

Outcome PersistentStore::removeAll() {
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return inTransaction(database, [&]() -> Outcome {
        for (Entity entity : allEntities) {
            // Only rows are removed. The tables, SchemaVersion and the AUTOINCREMENT counters
            // stay, so later ids keep growing.
            if (auto removed = run(database, QStringLiteral("DELETE FROM %1").arg(tableName(entity)));
                !removed) {
                return removed;
            }
        }
        return {};
    });
}

}  // namespace varnoli
