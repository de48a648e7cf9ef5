/*
 * Tests ZRWrapper::clearAllCache on the library's store and downloads folder. A successful clear
 * wipes every record first, then removes every regular file in the downloads folder, resets
 * isFetchFavourite and keeps the login token. A failed store wipe, an unreadable store or an
 * unreadable download list leaves files, records and the flag as they were. Other cases cover a
 * downloads folder that links to the user's own folder and files named by a path's last component,
 * which LibraryEntry::shared() renames at start only when one path claims them.
 */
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
#include <QTemporaryDir>

namespace varnoli {
namespace {

using test::contentIDs;

// Clearing the cache on the library's own store and downloads folder.
class CacheClearingTest : public ::testing::Test {
protected:
    // Each test starts signed in with favourites fetched, so a clear that resets the flag and
    // keeps the token shows up.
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
        // value() requires that the play URL maps to a download path.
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

    // An empty weak notifier: the wrapper has no host to report to.
    std::shared_ptr<ZRWrapper> wrapper = std::make_shared<ZRWrapper>(std::weak_ptr<VarnoliLogNotifier>());
    test::LogCapture logs;
};

TEST_F(CacheClearingTest, RemovesEveryDownloadedFileAndRecordAndLaterSavesAreKept) {
    // Records with a relative path, a signed full URL, no play URL, and a path whose file is never
    // written.
    store().saveSong(download("1", "music/5101/1.mp3"));
    store().saveSong(download("2", "https://cdn.example/2.mp3?token=x"));
    store().saveSong(download("3", std::nullopt));
    store().saveSong(download("4", "music/missing.mp3"));
    platform::DownloadManager::shared();  // running before the temporary file appears
    // Files no record names go too: one of an unknown item, and what a killed download left.
    for (const QString& name : {nameOf("music/5101/1.mp3"), nameOf("https://cdn.example/2.mp3?token=x"),
                                QStringLiteral("not-a-download.mp3"), QStringLiteral("1.mp3.Ab12Cd")}) {
        writeDownloadedFile(name);
    }
    store().addToFavourite(test::song("f"));
    store().saveWatchLater(test::video("w"));
    // An insert left unsaved; hasChanges being false afterwards shows the clear drops it too.
    viewContext().insert<Favourite>(ContentAttributes::fromContent(test::song("pending")));

    wrapper->clearAllCache();

    EXPECT_TRUE(QDir(platform::LibraryPaths::downloadsFolder()).isEmpty());
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 0) << "a record without its file is no fault here";
    EXPECT_EQ(contentIDs(store().fetchAll()), QStringList());
    EXPECT_EQ(contentIDs(store().getAllFav()), QStringList());
    EXPECT_EQ(contentIDs(store().fetchAllWatchLater()), QStringList());
    EXPECT_FALSE(viewContext().hasChanges());
    EXPECT_FALSE(AppData::shared().isFetchFavourite())
        << "the emptied store is filled again at the next sign-in";
    EXPECT_EQ(AppData::shared().loginToken(), "session-token");

    // A favourite saved after the clear is found by a separate manager opened on the store file,
    // so the store stays usable and writes reach disk.
    store().addToFavourite(test::song("after"));
    CoreDataManager reopened(platform::LibraryPaths::storeFile());
    EXPECT_EQ(contentIDs(DatabaseHandler{reopened.viewContext()}.getAllFav()), QStringList{"after"});
}

TEST_F(CacheClearingTest, TheRecordsAreGoneBeforeTheFilesGo) {
    store().saveSong(download("1", "music/5101/1.mp3"));
    writeDownloadedFile(nameOf("music/5101/1.mp3"));
    // Never removed, and reported at the alert level while the files are being removed.
    ASSERT_TRUE(QDir(platform::LibraryPaths::downloadsFolder()).mkdir(QStringLiteral("folder.mp3")));
    // The outer optional records whether an alert came at all; the inner one is what the fetch
    // returned then.
    std::optional<std::optional<QStringList>> recordsWhileRemoving;
    setLogSink([&](LogLevel level, const QString&) {
        if (level == LogLevel::alert) {
            recordsWhileRemoving = contentIDs(store().fetchAll());
        }
    });

    wrapper->clearAllCache();
    // Removes the sink so later log lines do not read the store.
    setLogSink({});

    ASSERT_TRUE(recordsWhileRemoving.has_value());
    EXPECT_EQ(*recordsWhileRemoving, QStringList());
    EXPECT_FALSE(QFile::exists(downloadedFile(nameOf("music/5101/1.mp3"))));
    EXPECT_TRUE(QFileInfo(downloadedFile("folder.mp3")).isDir());
}

TEST_F(CacheClearingTest, AFailedStoreWipeRemovesNoFile) {
    store().saveSong(download("1", "music/5101/1.mp3"));
    store().addToFavourite(test::song("f"));
    writeDownloadedFile(nameOf("music/5101/1.mp3"));
    test::StoreFileAccess other(platform::LibraryPaths::storeFile());
    // A second connection refuses writes to the song download table, so the wipe fails part way.
    other.refuseWrites(Entity::songDownload);

    wrapper->clearAllCache();

    EXPECT_TRUE(QFile::exists(downloadedFile(nameOf("music/5101/1.mp3"))));
    EXPECT_EQ(contentIDs(store().fetchAll()), QStringList{"1"});
    // The favourite surviving shows the failed wipe rolled back as a whole, and one alert reports
    // it.
    EXPECT_EQ(contentIDs(store().getAllFav()), QStringList{"f"}) << "the wipe is one transaction";
    EXPECT_TRUE(AppData::shared().isFetchFavourite());
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 1);
}

TEST_F(CacheClearingTest, ALinkedDownloadsFolderKeepsTheUsersOwnFilesFromStartToClearing) {
    // The user moved the downloads into a folder of their own, which holds their files too, some
    // shaped like what a killed download leaves.
    QTemporaryDir own;
    const QString downloads = platform::LibraryPaths::downloadsFolder();
    ASSERT_TRUE(QDir(downloads).removeRecursively());
    ASSERT_TRUE(QFile::link(own.path(), downloads));
    store().saveSong(download("1", "music/5101/1.mp3"));
    const QStringList usersFiles = {"library.sqlite", "mine.txt", "notes.backup"};
    for (const QString& name : usersFiles + QStringList{nameOf("music/5101/1.mp3")}) {
        writeDownloadedFile(name);
    }

    // Start-up finds the recorded download in the linked folder and reports the user's files once.
    LibraryEntry::shared();
    EXPECT_TRUE(platform::findDownloadedFile("music/5101/1.mp3").has_value());
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 1) << "what was left at start is told";

    wrapper->clearAllCache();

    // Only the recorded file goes: the user's files stay, and the link itself is not replaced.
    EXPECT_EQ(QDir(own.path()).entryList(QDir::Files), usersFiles);
    EXPECT_TRUE(QFileInfo(downloads).isSymLink());
    EXPECT_EQ(contentIDs(store().fetchAll()), QStringList());
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 2) << "what was left is told";
}

// A file an earlier version named by the last path component alone.
struct EarlierFileCase {
    const char* name;
    QStringList playURLs;
    // Whether the file takes its item's name at start, so every item finds it.
    bool renamed;
    friend void PrintTo(const EarlierFileCase& c, std::ostream* os) { *os << c.name; }
};

class EarlierFileClearingTest : public CacheClearingTest,
                                public ::testing::WithParamInterface<EarlierFileCase> {};

// Writes "track.mp3" for the case's items, runs start-up, and expects it renamed only when one
// path claims it; a clear then empties the folder either way.
TEST_P(EarlierFileClearingTest, TakesItsItemsNameAtStartOrStaysUntilTheCacheIsCleared) {
    const EarlierFileCase& c = GetParam();
    for (const QString& playURL : c.playURLs) {
        store().saveSong(download(playURL, playURL));
    }
    writeDownloadedFile("track.mp3");

    LibraryEntry::shared();
    EXPECT_EQ(QFile::exists(downloadedFile("track.mp3")), !c.renamed);
    for (const QString& playURL : c.playURLs) {
        EXPECT_EQ(platform::findDownloadedFile(playURL).has_value(), c.renamed) << playURL.toStdString();
    }

    wrapper->clearAllCache();
    EXPECT_TRUE(QDir(platform::LibraryPaths::downloadsFolder()).isEmpty());
}

const EarlierFileCase kEarlierFileCases[] = {
    {"OneItem", {"music/5101/track.mp3"}, true},
    {"TwoItemsEndingAlikeThenClear", {"music/5101/track.mp3", "music/5102/track.mp3"}, false},
    // It could be the unnamable item's audio as well as the other's.
    {"AnUnnamableItemAlsoClaims", {"music/5101/track.mp3", "music/51:01/track.mp3"}, false},
    // A signed link and its mirror: one path, so one item's audio.
    {"TwoLinksToOnePath",
     {"https://cdn.example/music/5101/track.mp3?token=a",
      "https://mirror.example/music/5101/track.mp3?token=b"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Claims, EarlierFileClearingTest, ::testing::ValuesIn(kEarlierFileCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CacheClearingTest, AStoreThatCannotBeReadClearsNothing) {
    // A directory where the store file belongs makes loading fail, so nothing is removed and one
    // failure line is logged.
    ASSERT_TRUE(QDir().mkpath(platform::LibraryPaths::storeFile()));
    writeDownloadedFile("1.mp3");

    wrapper->clearAllCache();

    EXPECT_TRUE(QFile::exists(downloadedFile("1.mp3")));
    EXPECT_TRUE(AppData::shared().isFetchFavourite());
    EXPECT_EQ(logs.lines().filter("Loading of store failed:").size(), 1);
}

TEST_F(CacheClearingTest, ADownloadListThatCannotBeReadClearsNothing) {
    store().saveSong(download("1", "music/5101/1.mp3"));
    store().addToFavourite(test::song("f"));
    store().saveWatchLater(test::video("w"));
    for (const QString& name : {nameOf("music/5101/1.mp3"), QStringLiteral("not-a-download.mp3")}) {
        writeDownloadedFile(name);
    }
    // A damaged download table: the list is read by its columns, the wipe names none.
    test::StoreFileAccess other(platform::LibraryPaths::storeFile());
    // Renaming the column breaks reading the download list, while the wipe, which names no column,
    // would still work.
    other.exec("ALTER TABLE SongDownload RENAME COLUMN contentID TO damaged");

    wrapper->clearAllCache();

    EXPECT_TRUE(QFile::exists(downloadedFile(nameOf("music/5101/1.mp3"))));
    EXPECT_TRUE(QFile::exists(downloadedFile("not-a-download.mp3")));
    // The damaged table still holds its row, so no record was wiped.
    EXPECT_EQ(other.column("SELECT damaged FROM SongDownload"), QStringList{"1"});
    EXPECT_EQ(contentIDs(store().getAllFav()), QStringList{"f"});
    EXPECT_EQ(contentIDs(store().fetchAllWatchLater()), QStringList{"w"});
    EXPECT_TRUE(AppData::shared().isFetchFavourite());
    EXPECT_TRUE(
        test::logged(logs, LogLevel::alert, "The cache was not cleared: the download list cannot be read"));
    // Only the read held it back: the wipe itself works on this store.
    EXPECT_TRUE(CoreDataManager::shared().destroyPersistentStores().has_value());
}

}  // namespace
}  // namespace varnoli
