/*
 * Tests StoreDownloadedFiles, which looks up a content ID's download record in a store kept in a
 * temporary folder. It returns a local file URL only while a file exists at
 * platform::downloadedFilePath of the record's play URL; otherwise it returns nothing, so the item
 * is streamed.
 */
#include "audio/StoreDownloadedFiles.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadedFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace varnoli {
namespace {

class StoreDownloadedFilesTest : public ::testing::Test {
protected:
    // Saves a download record and tells where its file is written.
    QString saveDownload(const QString& contentID, const QString& playURL) {
        SongDataModel song;
        song.contentID = contentID;
        song.playURL = playURL;
        DatabaseHandler{store.viewContext()}.saveSong(song);
        // An empty path comes back when no download path can be made from the play URL; write then
        // fails its assertion.
        return platform::downloadedFilePath(playURL).value_or(QString());
    }
    static void write(const QString& path) {
        QFile file(path);
        // An assertion failure here returns only from this helper, and the test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("audio");
    }

    // Declaration order matters: the folder exists before the store opens its file inside it, and
    // the finder is built on the store's view context.
    QTemporaryDir folder;
    CoreDataManager store{folder.filePath(QStringLiteral("store.sqlite"))};
    StoreDownloadedFiles finder{&store.viewContext()};
};

TEST_F(StoreDownloadedFilesTest, FindsTheFileOfADownloadRecordOnlyWhileItExists) {
    const QString path =
        saveDownload(QStringLiteral("71003"), QStringLiteral("music/5101/71003-paper-boats.mp3"));
    EXPECT_FALSE(finder.downloadedFileURL(QStringLiteral("71003")));  // the file is gone: stream instead
    EXPECT_FALSE(finder.downloadedFileURL(QStringLiteral("never-downloaded")));

    write(path);
    EXPECT_EQ(finder.downloadedFileURL(QStringLiteral("71003")), QUrl::fromLocalFile(path).toString());
}

// The two play URLs share their last component "track.mp3", so each must map to its own file.
TEST_F(StoreDownloadedFilesTest, EachItemPlaysFromItsOwnFileWhenTheirUrlsEndAlike) {
    const QString first =
        saveDownload(QStringLiteral("1"), QStringLiteral("https://cdn.example/album-1/track.mp3"));
    const QString second =
        saveDownload(QStringLiteral("2"), QStringLiteral("https://cdn.example/album-2/track.mp3"));
    write(first);
    EXPECT_EQ(finder.downloadedFileURL(QStringLiteral("1")), QUrl::fromLocalFile(first).toString());
    // With only the first file written, the second item must not resolve to it.
    EXPECT_FALSE(finder.downloadedFileURL(QStringLiteral("2"))) << "streamed, not played from the other file";

    write(second);
    EXPECT_EQ(finder.downloadedFileURL(QStringLiteral("2")), QUrl::fromLocalFile(second).toString());
}

}  // namespace
}  // namespace varnoli
