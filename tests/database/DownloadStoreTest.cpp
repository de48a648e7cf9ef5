/*
 * Tests the download and watch-later records kept by the store handler: lists split by content
 * type, a repeated save that changes nothing, removal that deletes the downloaded file only after
 * the removal is saved, and one watch-later record per video. The fixture points the library root
 * into the test's temporary folder. downloadedFile then maps a play URL to a file inside that
 * folder, and writeDownloadedFile puts a small file there. Each test writes through handler(),
 * then calls reopen() so its checks read rows from the file rather than pending changes, and it
 * checks the captured log lines.
 */
#include "StoreTestSupport.h"

#include "platform/DownloadedFiles.h"
#include "platform/LibraryPaths.h"

#include <QFile>

namespace varnoli {
namespace {

using test::contentIDs;
using test::StoreFileAccess;
using test::StoreTest;

class DownloadStoreTest : public StoreTest {
protected:
    // The root is set in the constructor, before any test body runs, so every downloaded-file path
    // falls inside the test's own folder.
    DownloadStoreTest() { platform::LibraryPaths::setRoot(folder.filePath("library")); }

    static QString downloadedFile(const QString& playURL) {
        // A play URL with no mapped path becomes an empty string, so QFile::exists on it is false
        // and opening it fails.
        return platform::downloadedFilePath(playURL).value_or(QString());
    }
    static void writeDownloadedFile(const QString& playURL) {
        QFile file(downloadedFile(playURL));
        // ASSERT_TRUE in a void helper returns only from the helper, and the calling test carries
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("audio");
    }
};

TEST_F(DownloadStoreTest, ListsTellSongsVideosAndPodcastsApartByType) {
    EXPECT_EQ(contentIDs(handler().fetchAll()), QStringList())
        << "an empty store lists nothing, not a failure";
    // The types mix letter case and podcast codes. The expected lists show fetchSong taking "S"
    // and "s", fetchVideo only "V" and not "v", fetchPodcast "PD" and "PD9", and "A" turning up
    // only in fetchAll.
    for (const QString type : {"S", "s", "V", "v", "PD", "PD9", "A"}) {
        handler().saveSong(test::song(type, type));  // each id is its type
    }
    reopen();
    EXPECT_EQ(contentIDs(handler().fetchAll()), (QStringList{"S", "s", "V", "v", "PD", "PD9", "A"}));
    EXPECT_EQ(contentIDs(handler().fetchSong()), (QStringList{"S", "s"}));
    EXPECT_EQ(contentIDs(handler().fetchVideo()), QStringList{"V"});
    EXPECT_EQ(contentIDs(handler().fetchPodcast()), (QStringList{"PD", "PD9"}));
}

TEST_F(DownloadStoreTest, ASecondSaveOfAnIdentifierChangesNothing) {
    SongDataModel episode = test::song("7", "PD12");
    episode.podcastShowCode = "SHOW";
    episode.isRBT = true;
    handler().saveSong(episode);
    // Same identifier with another type and title: the first record wins, so the checks below
    // still see "Song 7" and "PD12".
    SongDataModel again = test::song("7", "S");
    again.title = "Other title";
    handler().saveSong(again);
    EXPECT_TRUE(test::logged(logs, LogLevel::info, "Al ready download"));
    reopen();

    const QList<SongDataModel> all = handler().fetchAll().value();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].title, "Song 7");
    EXPECT_EQ(all[0].contentType, "PD12");
    // podcastShowCode and isRBT were set on the saved model but come back empty and false.
    EXPECT_EQ(all[0].podcastShowCode, QString()) << "not stored";
    EXPECT_FALSE(all[0].isRBT);
    // test::song gives id 7 the play URL "music/7.mp3", the same pattern the file helpers below
    // rely on.
    EXPECT_EQ(handler().getSongBy("7")->playURL, "music/7.mp3");
}

TEST_F(DownloadStoreTest, RemovingADownloadDeletesItsFileOnlyOnceTheRemovalIsSaved) {
    SongDataModel withoutFile = test::song("2");
    withoutFile.playURL.reset();
    handler().saveSong(test::song("1"));
    handler().saveSong(withoutFile);
    writeDownloadedFile("music/1.mp3");
    writeDownloadedFile("music/2.mp3");

    // A second connection on the same file refuses download writes, so the save inside removeSong
    // fails.
    StoreFileAccess other(storeFile());
    other.refuseWrites(Entity::songDownload);
    handler().removeSong("1");
    EXPECT_TRUE(QFile::exists(downloadedFile("music/1.mp3")))
        << "the save failed, so the record and its file stay";
    // The deletion is already visible to getSongBy even though the row is still on disk.
    EXPECT_EQ(handler().getSongBy("1"), std::nullopt) << "the removal stays pending";

    other.allowWrites(Entity::songDownload);
    // Allowing writes and saving commits the pending removal of "1". Reinserting it directly
    // through the context gives the next removeSong a saved record, so this time the save succeeds
    // and the file goes.
    ASSERT_TRUE(context().save());
    context().insert<SongDownload>(ContentAttributes::fromContent(test::song("1")));
    ASSERT_TRUE(context().save());
    handler().removeSong("1");
    EXPECT_FALSE(QFile::exists(downloadedFile("music/1.mp3")));

    // The line count is taken so the test can show that removing a record without a play URL, and
    // an unknown id, log nothing at all.
    const qsizetype linesBefore = logs.lines().size();
    handler().removeSong("2");
    handler().removeSong("unknown");
    EXPECT_TRUE(QFile::exists(downloadedFile("music/2.mp3"))) << "a record without a play URL names no file";
    EXPECT_EQ(logs.lines().size(), linesBefore) << logs.lines().join('\n').toStdString();
    reopen();
    // Record "2" is gone after the restart even though its file stays on disk.
    EXPECT_EQ(contentIDs(handler().fetchAll()), QStringList());
}

TEST_F(DownloadStoreTest, WatchLaterKeepsOneRecordPerVideo) {
    VideoDataModel clip = test::video("81");
    clip.artistname = "Stored Name";
    clip.artist = "Shown Name";
    clip.trackType = "NA";
    handler().saveWatchLater(clip);
    // Second save of 81 with default fields: the stored record keeps the first save's artistname
    // "Stored Name" and trackType "NA".
    handler().saveWatchLater(test::video("81"));
    handler().saveWatchLater(test::video("82"));
    EXPECT_TRUE(test::logged(logs, LogLevel::info, "Allready added "));
    reopen();

    const QList<SongDataModel> all = handler().fetchAllWatchLater().value();
    ASSERT_EQ(contentIDs(all), (QStringList{"81", "82"}));
    EXPECT_EQ(all[0].artistname, "Stored Name");
    EXPECT_EQ(all[0].trackType, "NA");
    EXPECT_EQ(handler().getVideoBy("81")->title, "Video 81");

    handler().removeWatchLaterBy("81");
    EXPECT_EQ(contentIDs(handler().fetchAllWatchLater()), QStringList{"82"});
    // Removing an id that is no longer stored only logs "Video not saved", and the remaining
    // record survives the restart.
    handler().removeWatchLaterBy("81");
    EXPECT_TRUE(test::logged(logs, LogLevel::info, "Video not saved"));
    reopen();
    EXPECT_EQ(contentIDs(handler().fetchAllWatchLater()), QStringList{"82"});
}

}  // namespace
}  // namespace varnoli
