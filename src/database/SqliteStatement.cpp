/*
 * Wraps one sqlite3_stmt prepared on the raw handle behind a Qt SQLite connection. prepare takes
 * the handle out of the driver, the bind calls go straight to SQLite, and run steps the statement
 * once and then resets it for the next row. A move leaves the source's statement null, and
 * finalizing null does nothing, so only the last owner finalizes.
 */
#include "database/SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <utility>

namespace varnoli {

namespace {

QString reason(sqlite3* connection) {
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

sqlite3* handleOf(const QSqlDatabase& database) {
    const QVariant handle = database.driver() != nullptr ? database.driver()->handle() : QVariant();
    // The SQLite driver hands its handle out as a QVariant whose type name is "sqlite3*". Any
    // other type name means the connection is not that driver's.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace

std::expected<SqliteStatement, QString> SqliteStatement::prepare(const QSqlDatabase& database,
                                                                 const QString& sql) {
    sqlite3* connection = handleOf(database);
    if (connection == nullptr) {
        return std::unexpected(QStringLiteral("The store connection is not an open SQLite one."));
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        // On failure the statement may still be null, and finalizing null does nothing.
        sqlite3_finalize(statement);
        return std::unexpected(reason(connection));
    }
    return SqliteStatement(connection, statement);
}

SqliteStatement::SqliteStatement(sqlite3* connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement) {}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::bindText(int position, const std::optional<QString>& text) {
    if (!text) {
        sqlite3_bind_null(statement_, position);
        return;
    }
    // A null pointer would bind NULL, so an empty text points at an empty literal.
    const void* characters = text->isEmpty() ? static_cast<const void*>(u"") : text->constData();
    // The length is in bytes, so three QChars give 6. SQLITE_STATIC makes SQLite read the caller's
    // characters at run time without copying them.
    sqlite3_bind_text16(statement_, position, characters, static_cast<int>(text->size() * sizeof(QChar)),
                        SQLITE_STATIC);
}

void SqliteStatement::bindInteger(int position, qint64 value) {
    sqlite3_bind_int64(statement_, position, value);
}

std::expected<void, QString> SqliteStatement::run() {
    if (sqlite3_step(statement_) != SQLITE_DONE) {
        const QString failure = reason(connection_);
        // The error message is read before the reset.
        sqlite3_reset(statement_);
        return std::unexpected(failure);
    }
    // Reset keeps the bindings, so each position has to be rebound for every row, or the previous
    // row's value is used again.
    sqlite3_reset(statement_);
    return {};
}

}  // namespace varnoli
