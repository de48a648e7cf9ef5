/*
 * Shared helpers for the store tests. Log checks match captured lines by their formatted text or
 * their level tag, and the song and video builders fill every field from the content id. StoreTest
 * gives each test a CoreDataManager on a file in a fresh temporary folder and can rebuild it with
 * reopen. StoreFileAccess opens a separate SQLite connection to the same file under a name of its
 * own, so a test can read tables directly and install triggers that make writes fail.
 */
#include "StoreTestSupport.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace varnoli::test {

// The expected line is built with formatLogLine, so the check follows the library's own
// formatting. A captured line matches only if it equals that text or continues it after " ➜ ". A
// line that merely starts with the message, with no arrow, does not count.
bool logged(const LogCapture& capture, LogLevel level, const QString& message) {
    const QString line = formatLogLine(level, message, false, {});
    return std::ranges::any_of(capture.lines(), [&line](const QString& captured) {
        return captured == line || captured.startsWith(line + QStringLiteral(" ➜ "));
    });
}

qsizetype countLogged(const LogCapture& capture, LogLevel level) {
    // Counts by prefix. For a level whose tag is T, every line beginning with "[T]" is counted,
    // whatever message follows.
    const QString tag = u'[' + logTag(level) + u']';
    return std::ranges::count_if(capture.lines(),
                                 [&tag](const QString& line) { return line.startsWith(tag); });
}

// For id "42" this gives title "Song 42", image ".../42.jpg", playURL "music/42.mp3" and duration
// "200". The content type defaults to "S" in the header.
SongDataModel song(const QString& contentID, const QString& contentType) {
    SongDataModel item;
    item.contentID = contentID;
    item.contentType = contentType;
    item.title = QStringLiteral("Song ") + contentID;
    item.image = QStringLiteral("https://cdn.example/") + contentID + QStringLiteral(".jpg");
    item.duration = QStringLiteral("200");
    item.playURL = QStringLiteral("music/") + contentID + QStringLiteral(".mp3");
    return item;
}

VideoDataModel video(const QString& contentID) {
    VideoDataModel item;
    item.contentID = contentID;
    item.contentType = QStringLiteral("V");
    item.title = QStringLiteral("Video ") + contentID;
    item.image = QStringLiteral("https://cdn.example/") + contentID + QStringLiteral(".jpg");
    item.duration = QStringLiteral("300");
    return item;
}

// A missing list stays nullopt, while an empty list gives an empty QStringList, so tests can tell
// the two apart.
std::optional<QStringList> contentIDs(const std::optional<QList<SongDataModel>>& items) {
    if (!items) {
        return std::nullopt;
    }
    QStringList ids;
    for (const SongDataModel& item : *items) {
        ids << item.contentID;
    }
    return ids;
}

StoreFileAccess::StoreFileAccess(const QString& file) {
    // The counter gives each instance a distinct connection name, so accesses alive at the same
    // time never replace each other's Qt connection.
    static int opened = 0;
    name_ = QStringLiteral("test-store-access-%1").arg(++opened);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    database.setDatabaseName(file);
    // A failed open is only an expectation, so the object is still built. Later statements then
    // fail their own checks.
    EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
}

StoreFileAccess::~StoreFileAccess() {
    // The handle from database(name_, false) is a temporary and is destroyed before removeDatabase
    // runs. Passing false means the connection is not reopened just to close it.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

void StoreFileAccess::exec(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    EXPECT_TRUE(query.exec(statement))
        << statement.toStdString() << ": " << query.lastError().text().toStdString();
}

// A failed statement yields an empty list alongside the failed expectation. A NULL cell becomes an
// empty string through QVariant::toString.
QStringList StoreFileAccess::column(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    EXPECT_TRUE(query.exec(statement))
        << statement.toStdString() << ": " << query.lastError().text().toStdString();
    QStringList values;
    while (query.next()) {
        values << query.value(0).toString();
    }
    return values;
}

// This creates triggers named refuse_INSERT_<table> and refuse_DELETE_<table>, and RAISE(ABORT)
// rejects the statement with 'refused'. Calling it twice without allowWrites fails the second
// CREATE. allowWrites drops the same names, so it only succeeds after refuseWrites.
void StoreFileAccess::refuseWrites(Entity entity) {
    const QString table = QString::fromLatin1(entityName(entity));
    for (const char* event : {"INSERT", "DELETE"}) {
        exec(QStringLiteral(
                 "CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(QString::fromLatin1(event), table));
    }
}

void StoreFileAccess::allowWrites(Entity entity) {
    const QString table = QString::fromLatin1(entityName(entity));
    for (const char* event : {"INSERT", "DELETE"}) {
        exec(QStringLiteral("DROP TRIGGER refuse_%1_%2").arg(QString::fromLatin1(event), table));
    }
}

// The manager is built in the constructor, so a store exists before any SetUp runs.
StoreTest::StoreTest() {
    manager.emplace(storeFile());
}

// reset comes first so the old stack is gone before a new one opens the same file. Anything not
// saved is lost.
void StoreTest::reopen() {
    manager.reset();
    manager.emplace(storeFile());
}

}  // namespace varnoli::test
