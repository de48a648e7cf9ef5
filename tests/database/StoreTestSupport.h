#pragma once

#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace varnoli::test {

// Whether the library logged exactly `message` at `level`.
bool logged(const LogCapture& capture, LogLevel level, const QString& message);
// How many lines were logged at `level`.
qsizetype countLogged(const LogCapture& capture, LogLevel level);

SongDataModel song(const QString& contentID, const QString& contentType = QStringLiteral("S"));
VideoDataModel video(const QString& contentID);

// The items' content ids, or nothing when there was no list.
std::optional<QStringList> contentIDs(const std::optional<QList<SongDataModel>>& items);

// A second connection to a store file, as another program would open it, to
// change the file behind the library's back.
class StoreFileAccess {
public:
    explicit StoreFileAccess(const QString& file);
    ~StoreFileAccess();
    StoreFileAccess(const StoreFileAccess&) = delete;
    StoreFileAccess& operator=(const StoreFileAccess&) = delete;

    void exec(const QString& statement);
    // The first column of every row the query gives.
    QStringList column(const QString& query);

    // Makes every insert into (or delete from) the entity's table fail until
    // allowWrites().
    void refuseWrites(Entity entity);
    void allowWrites(Entity entity);

private:
    QString name_;
};

// A store stack of its own on a file in a fresh folder.
class StoreTest : public ::testing::Test {
protected:
    StoreTest();

    QString storeFile() const { return folder.filePath(QStringLiteral("OfflineDatabase.sqlite")); }
    DatabaseHandler handler() { return DatabaseHandler{manager->viewContext()}; }
    ManagedObjectContext& context() { return manager->viewContext(); }
    // Closes the stack, dropping whatever is pending, and opens a new one on the same file.
    void reopen();

    QTemporaryDir folder;
    std::optional<CoreDataManager> manager;
    LogCapture logs;
};

}  // namespace varnoli::test
