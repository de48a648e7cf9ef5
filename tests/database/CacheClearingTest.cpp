#include "entry/HostChannel.h"
#include "entry/ZRWrapper.h"

#include "core/AppData.h"
#include "platform/DownloadManager.h"
#include "platform/DownloadedFiles.h"
#include "platform/LibraryPaths.h"

#include "ProviderTest.h"
#include "StoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varnoli {
namespace {

using test::contentIDs;

// Clearing the cache on the library's own store and downloads folder.
class CacheClearingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::clearSettings();
        AppData::shared().setLoginToken("session-token");
        AppData::shared().setIsFetchFavourite(true);
    }

    static DatabaseHandler store() { return DatabaseHandler{viewContext()}; }
    static QString downloadedFile(const QString& name) {
        return QDir(platform::LibraryPaths::downloadsFolder()).filePath(name);
    }
    // The name the download of `playURL` is written under.
    static QString nameOf(const QString& playURL) {
        return QFileInfo(platform::downloadedFilePath(playURL).value()).fileName();
    }
    static void writeDownloadedFile(const QString& name) {
        QFile file(downloadedFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("audio");
    }
    static SongDataModel download(const QString& contentID, std::optional<QString> playURL) {
        SongDataModel item = test::song(contentID);
        item.playURL = std::move(playURL);
        return item;
    }

    std::shared_ptr<ZRWrapper> wrapper = std::make_shared<ZRWrapper>(std::weak_ptr<VarnoliLogNotifier>());
    test::LogCapture logs;
};

TEST_F(CacheClearingTest, RemovesEveryDownloadedFileAndRecordAndLaterSavesAreKept) {
    store().saveSong(download("1", "music/5101/1.mp3"));
    store().saveSong(download("2", "https://cdn.example/2.mp3?token=x"));
    store().saveSong(download("3", std::nullopt));
    store().saveSong(download("4", "music/missing.mp3"));
    for (const QString& name : {nameOf("music/5101/1.mp3"), nameOf("https://cdn.example/2.mp3?token=x"),
                                QStringLiteral("not-a-download.mp3")}) {
        writeDownloadedFile(name);
    }
    store().addToFavourite(test::song("f"));
    store().saveWatchLater(test::video("w"));
    viewContext().insert<Favourite>(ContentAttributes::fromContent(test::song("pending")));

    wrapper->clearAllCache();

    EXPECT_FALSE(QFile::exists(downloadedFile(nameOf("music/5101/1.mp3"))));
    EXPECT_FALSE(QFile::exists(downloadedFile("2.mp3")));
    EXPECT_TRUE(QFile::exists(downloadedFile("not-a-download.mp3"))) << "only the records' files go";
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 1) << "the missing file is logged, the rest goes on";
    EXPECT_EQ(contentIDs(store().fetchAll()), QStringList());
    EXPECT_EQ(contentIDs(store().getAllFav()), QStringList());
    EXPECT_EQ(contentIDs(store().fetchAllWatchLater()), QStringList());
    EXPECT_FALSE(viewContext().hasChanges());
    EXPECT_FALSE(AppData::shared().isFetchFavourite())
        << "the emptied store is filled again at the next sign-in";
    EXPECT_EQ(AppData::shared().loginToken(), "session-token");

    store().addToFavourite(test::song("after"));
    CoreDataManager reopened(platform::LibraryPaths::storeFile());
    EXPECT_EQ(contentIDs(DatabaseHandler{reopened.viewContext()}.getAllFav()), QStringList{"after"});
}

TEST_F(CacheClearingTest, TheRecordsAreGoneBeforeTheirFilesGo) {
    store().saveSong(download("1", "music/5101/1.mp3"));
    store().saveSong(download("2", "music/missing.mp3"));
    writeDownloadedFile(nameOf("music/5101/1.mp3"));
    // The missing file is reported, at the alert level, while the files are being removed.
    std::optional<std::optional<QStringList>> recordsWhileRemoving;
    setLogSink([&](LogLevel level, const QString&) {
        if (level == LogLevel::alert) {
            recordsWhileRemoving = contentIDs(store().fetchAll());
        }
    });

    wrapper->clearAllCache();
    setLogSink({});

    ASSERT_TRUE(recordsWhileRemoving.has_value());
    EXPECT_EQ(*recordsWhileRemoving, QStringList());
    EXPECT_FALSE(QFile::exists(downloadedFile(nameOf("music/5101/1.mp3"))));
}

TEST_F(CacheClearingTest, AFailedStoreWipeRemovesNoFile) {
    store().saveSong(download("1", "music/5101/1.mp3"));
    store().addToFavourite(test::song("f"));
    writeDownloadedFile(nameOf("music/5101/1.mp3"));
    test::StoreFileAccess other(platform::LibraryPaths::storeFile());
    other.refuseWrites(Entity::songDownload);

    wrapper->clearAllCache();

    EXPECT_TRUE(QFile::exists(downloadedFile(nameOf("music/5101/1.mp3"))));
    EXPECT_EQ(contentIDs(store().fetchAll()), QStringList{"1"});
    EXPECT_EQ(contentIDs(store().getAllFav()), QStringList{"f"}) << "the wipe is one transaction";
    EXPECT_TRUE(AppData::shared().isFetchFavourite());
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 1);
}

TEST_F(CacheClearingTest, TemporaryFilesKilledDownloadsLeftGoToo) {
    platform::DownloadManager::shared();  // running before they appear
    writeDownloadedFile("1.mp3.Ab12Cd");
    writeDownloadedFile("1.mp3");

    wrapper->clearAllCache();

    EXPECT_FALSE(QFile::exists(downloadedFile("1.mp3.Ab12Cd")));
    EXPECT_TRUE(QFile::exists(downloadedFile("1.mp3"))) << "no record, so not the cache's to remove";
}

TEST_F(CacheClearingTest, FilesOfEarlierVersionsTakeTheirItemsNamesAtStartAndGoWithThem) {
    // An earlier version named the file by the last path component alone.
    store().saveSong(download("1", "music/5101/1.mp3"));
    writeDownloadedFile("1.mp3");

    LibraryEntry::shared();
    EXPECT_FALSE(QFile::exists(downloadedFile("1.mp3")));
    EXPECT_TRUE(QFile::exists(downloadedFile(nameOf("music/5101/1.mp3"))));

    wrapper->clearAllCache();
    EXPECT_TRUE(QDir(platform::LibraryPaths::downloadsFolder()).isEmpty());
}

TEST_F(CacheClearingTest, AStoreThatCannotBeReadClearsNothing) {
    ASSERT_TRUE(QDir().mkpath(platform::LibraryPaths::storeFile()));
    writeDownloadedFile("1.mp3");

    wrapper->clearAllCache();

    EXPECT_TRUE(QFile::exists(downloadedFile("1.mp3")));
    EXPECT_TRUE(AppData::shared().isFetchFavourite());
    EXPECT_EQ(logs.lines().filter("Loading of store failed:").size(), 1);
}

}  // namespace
}  // namespace varnoli
