#include "audio/StoreDownloadedFiles.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/LibraryPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace varnoli {
namespace {

TEST(StoreDownloadedFiles, FindsTheFileOfADownloadRecordOnlyWhileItExists) {
    QTemporaryDir folder;
    CoreDataManager store(folder.filePath(QStringLiteral("store.sqlite")));
    SongDataModel song;
    song.contentID = QStringLiteral("71003");
    song.playURL = QStringLiteral("music/5101/71003-paper-boats.mp3");
    DatabaseHandler{store.viewContext()}.saveSong(song);
    StoreDownloadedFiles finder(&store.viewContext());

    EXPECT_FALSE(finder.downloadedFileURL(QStringLiteral("71003")));  // the file is gone: stream instead
    EXPECT_FALSE(finder.downloadedFileURL(QStringLiteral("never-downloaded")));

    const QString path = QDir(platform::LibraryPaths::downloadsFolder()).filePath("71003-paper-boats.mp3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("audio");
    file.close();
    EXPECT_EQ(finder.downloadedFileURL(QStringLiteral("71003")), QUrl::fromLocalFile(path).toString());
}

}  // namespace
}  // namespace varnoli
