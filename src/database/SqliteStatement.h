#pragma once

#include <QString>
#include <QtGlobal>

#include <expected>
#include <optional>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace varnoli {

// One statement prepared on a store connection's own SQLite handle and run
// once per row. A save writes thousands of rows, and Qt's query spends more
// on each bound value (it looks the value up under a placeholder name made
// for every call) than SQLite spends on the row itself.
class SqliteStatement {
public:
    // Fails with SQLite's reason, or when the connection is not SQLite's.
    static std::expected<SqliteStatement, QString> prepare(const QSqlDatabase& database, const QString& sql);

    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Positions count from 1. The text is read when the statement runs, so
    // it must live until then. An absent text is NULL; an empty one is ''.
    void bindText(int position, const std::optional<QString>& text);
    void bindInteger(int position, qint64 value);

    // Runs the statement once and readies it for the next values.
    std::expected<void, QString> run();

private:
    SqliteStatement(sqlite3* connection, sqlite3_stmt* statement);

    sqlite3* connection_;
    sqlite3_stmt* statement_;
};

}  // namespace varnoli
