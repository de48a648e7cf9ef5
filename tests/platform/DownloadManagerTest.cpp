/*
 * Tests DownloadManager against a scripted stub HTTP provider, using two temporary folders: one
 * for downloads, and a data folder whose "in-flight" path is handed to the manager for its notes.
 * A Journal records each download's progress values, the names of its end handlers in the order
 * they fire, and the final result, so the tests can check order and single delivery. The cases
 * cover a whole download, failures and cancellation ending once with a typed error and no file
 * left behind, a tail refused by a file-size limit, refused names, clean-up of leftover temporary
 * files, and observers following a DownloadTask.
 */
#include "FileSizeLimit.h"
#include "HalvedAudio.h"
#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include "platform/DownloadManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace varnoli::test {
namespace {

using platform::DownloadError;
using platform::DownloadResult;

// Deterministic, non-uniform content: byte i is i * 31 mod 251 (i = 9 gives 279 mod 251 = 28), so
// the pattern repeats every 251 bytes and a dropped or shifted chunk shows up in the comparison.
std::string audioBytes(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = char(i * 31 % 251);
    }
    return bytes;
}

// What one download reported, in order.
struct Journal {
    // Each fraction passed to the progress handler, in arrival order.
    QList<double> progress;
    // Names of the end handlers in the order they fired; two entries mean both fired once.
    QStringList events;
    std::optional<DownloadResult> result;

    // The lambdas capture `this`, so the Journal has to outlive the download it records.
    platform::DownloadTask::ProgressHandler onProgress() {
        return [this](double fraction) { progress << fraction; };
    }
    platform::DownloadTask::CompletionHandler onEnd(const QString& name) {
        return [this, name](const DownloadResult& outcome) {
            events << name;
            result = outcome;
        };
    }
};

class DownloadManagerTest : public ProviderTest {
protected:
    void serve(const std::string& path, stub::Reply reply) {
        // Every served reply is typed audio/mpeg, whatever the caller put in the reply.
        reply.contentType = "audio/mpeg";
        provider.script("GET", path, std::move(reply));
    }
    QUrl url(const std::string& path) const { return QUrl(toQString(provider.baseUrl() + path)); }
    QStringList files() const {
        // Hidden and system entries are included so that no leftover temporary file escapes the
        // check; folders are not listed.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // One Journal takes both end handlers, tagged "completion" and "settled"; its result holds
    // whichever of them ran last.
    std::optional<QString> start(const std::string& path, const QString& name, Journal& journal) {
        return manager.download(url(path), name, journal.onProgress(),
                                journal.onEnd(QStringLiteral("completion")),
                                journal.onEnd(QStringLiteral("settled")));
    }

    // The notes folder sits in the data folder, apart from the downloads folder that the tests
    // list.
    QString inFlightFolder() const { return data.filePath(QStringLiteral("in-flight")); }
    void write(const QString& name) const {
        QFile file(folder.filePath(name));
        // Opening with WriteOnly creates an empty file, which QFile closes when it goes out of
        // scope.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }

    QTemporaryDir folder;
    // The library's own, beside the downloads folder.
    QTemporaryDir data;
    // Members are initialised in declaration order, so both temporary folders exist before the
    // manager is built from their paths.
    platform::DownloadManager manager{folder.path(), inFlightFolder()};
};

TEST_F(DownloadManagerTest, WritesTheFileUnderItsNameReportingProgressOnTheWay) {
    // More than twice the share handed to the disk ahead of the commit, so those writes are checked too.
    const std::string body = audioBytes(9 * 1024 * 1024 + 17);
    stub::Reply reply;
    reply.body = body;
    serve("/media/song.mp3", reply);

    Journal journal;
    // download returns the name it accepted.
    EXPECT_EQ(start("/media/song.mp3", QStringLiteral("song.mp3"), journal), QStringLiteral("song.mp3"));
    // The download counts as in progress as soon as download returns.
    EXPECT_TRUE(manager.isDownloadInProgress(QStringLiteral("song.mp3")));
    // A QPointer shows when the task object is deleted after it ends.
    QPointer<platform::DownloadTask> task = manager.ongoingDownload(QStringLiteral("song.mp3"));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->url(), url("/media/song.mp3"));

    ASSERT_TRUE(waitUntil([&] { return journal.events.size() == 2; }));
    // The settled handler runs before the completion handler.
    EXPECT_EQ(journal.events, (QStringList{"settled", "completion"}));
    ASSERT_TRUE(journal.result->has_value()) << journal.result->error().description.toStdString();
    // The result is the path the manager gives for that name.
    EXPECT_EQ(**journal.result, manager.filePath(QStringLiteral("song.mp3")));
    QFile file(**journal.result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), body);

    ASSERT_FALSE(journal.progress.isEmpty());
    // Progress never goes down and ends at exactly 1.0.
    EXPECT_TRUE(std::ranges::is_sorted(journal.progress));
    EXPECT_DOUBLE_EQ(journal.progress.back(), 1.0);
    EXPECT_FALSE(manager.isDownloadInProgress(QStringLiteral("song.mp3")));
    EXPECT_EQ(manager.ongoingDownload(QStringLiteral("song.mp3")), nullptr);
    // Only the finished file remains; nothing temporary is left beside it.
    EXPECT_EQ(files(), QStringList{"song.mp3"});
    ASSERT_TRUE(waitUntil([&] { return task == nullptr; }));
}

// One failure scenario: the HTTP status to serve, a transport fault, whether the test cancels, and
// the error kind expected.
struct FailureCase {
    const char* name;
    int status;
    stub::Reply::Fault fault;
    bool cancel;
    DownloadError::Kind kind;

    // Lets gtest print a case by its name.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class DownloadManagerFailureTest : public DownloadManagerTest,
                                   public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadManagerFailureTest, EndsOnceWithTheErrorAndLeavesNoFile) {
    const FailureCase& c = GetParam();
    stub::Reply reply;
    reply.status = c.status;
    // A successful status gets audio bytes, while an error status gets a JSON error body that must
    // not end up as a file.
    reply.body = c.status == 200 ? audioBytes(256 * 1024) : std::string(R"({"message":"Not found"})");
    reply.fault = c.fault;
    // The 200 ms delay makes sure the cancel lands before the reply arrives; the other cases
    // answer at once.
    reply.delay = c.cancel ? std::chrono::milliseconds(200) : std::chrono::milliseconds(0);
    serve("/media/song.mp3", reply);

    Journal journal;
    ASSERT_TRUE(start("/media/song.mp3", QStringLiteral("song.mp3"), journal).has_value());
    if (c.cancel) {
        manager.cancel(QStringLiteral("song.mp3"));
    }
    ASSERT_TRUE(waitUntil([&] { return journal.events.size() == 2; }));
    EXPECT_EQ(journal.events, (QStringList{"settled", "completion"}));
    ASSERT_FALSE(journal.result->has_value());
    EXPECT_EQ(journal.result->error().kind, c.kind);
    // Only an HTTP error carries the status it failed with.
    if (c.kind == DownloadError::Kind::Http) {
        EXPECT_EQ(journal.result->error().status, c.status);
    }
    EXPECT_FALSE(journal.result->error().description.isEmpty());
    // Neither a partial body nor an error body may remain on disk.
    EXPECT_TRUE(files().isEmpty()) << files().join(u',').toStdString();
    EXPECT_FALSE(manager.isDownloadInProgress(QStringLiteral("song.mp3")));
}

// One case per error kind; the naming lambda gives each test instance its case name.
INSTANTIATE_TEST_SUITE_P(Faults, DownloadManagerFailureTest,
                         ::testing::Values(FailureCase{"HttpError", 404, stub::Reply::Fault::None, false,
                                                       DownloadError::Kind::Http},
                                           FailureCase{"DroppedConnection", 200,
                                                       stub::Reply::Fault::DropMidBody, false,
                                                       DownloadError::Kind::Transport},
                                           FailureCase{"Cancelled", 200, stub::Reply::Fault::None, true,
                                                       DownloadError::Kind::Cancelled}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The disk refuses the end of the body, which the file still held when the
// body was whole: all of it, or a short last half after a first half that
// went to disk.
struct RefusedTailCase {
    // Case label, also used as the test instance name.
    const char* name;
    // Total size of the served body in bytes.
    std::size_t bodySize;
    // File-size limit, in bytes, applied while the case runs.
    rlim_t fileSizeLimit;
    // Whether the stub holds the body at its midpoint before sending the rest.
    bool stallsHalfWay;
    friend void PrintTo(const RefusedTailCase& c, std::ostream* os) { *os << c.name; }
};

class DownloadManagerTailTest : public DownloadManagerTest,
                                public ::testing::WithParamInterface<RefusedTailCase> {};

TEST_P(DownloadManagerTailTest, ATailTheDiskRefusesEndsTheDownloadWithAFileError) {
    const RefusedTailCase& c = GetParam();
    HalvedAudio audio(provider, c.bodySize);
    if (!c.stallsHalfWay) {
        // Without a stall, midBody is released up front, so nothing holds the body half way.
        audio.midBody.release();
    }
    const FileSizeLimit limit(c.fileSizeLimit);
    // The case is only meaningful if the limit could be applied.
    ASSERT_TRUE(limit.active());

    Journal journal;
    ASSERT_TRUE(start(HalvedAudio::kPath, QStringLiteral("song.wav"), journal).has_value());
    // Waits until the stub is holding the request, then acknowledges it.
    ASSERT_TRUE(waitUntil([&] { return audio.request.held() == 1; }));
    audio.seen();
    if (c.stallsHalfWay) {
        // The first half is in before the last comes.
        ASSERT_TRUE(audio.releaseHalf());
        // Some progress proves that the first half was handled before the tail is let through.
        ASSERT_TRUE(waitUntil([&] { return !journal.progress.isEmpty(); }));
    }
    audio.releaseAll();

    ASSERT_TRUE(waitUntil([&] { return journal.events.size() == 2; }));
    ASSERT_FALSE(journal.result->has_value());
    // Running into the size limit is reported as a file error, not as a transport error.
    EXPECT_EQ(journal.result->error().kind, DownloadError::Kind::File);
    EXPECT_FALSE(journal.result->error().description.isEmpty());
    EXPECT_TRUE(files().isEmpty()) << files().join(u',').toStdString();
}

// "WholeBodyInTheWriteBuffer" serves 8 KiB against a 4 KiB limit, so the whole body is over the
// limit. "SmallLastHalf" serves 24 KiB in two 12 KiB halves against a 16 KiB limit: the first half
// fits and the second crosses the limit.
INSTANTIATE_TEST_SUITE_P(Tails, DownloadManagerTailTest,
                         ::testing::Values(RefusedTailCase{"WholeBodyInTheWriteBuffer", 8 * 1024, 4 * 1024,
                                                           false},
                                           RefusedTailCase{"SmallLastHalf", 24 * 1024, 16 * 1024, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DownloadManagerTest, AProgressHandlerMayCancelItsOwnDownload) {
    // The default body size is used here.
    HalvedAudio audio(provider);
    QStringList told;
    std::optional<DownloadResult> result;
    // Reads its own capture after the cancel, whose end lets go of the handler.
    ASSERT_TRUE(manager.download(
        url(HalvedAudio::kPath), QStringLiteral("song.wav"),
        [this, &told, tag = QStringLiteral("cancelled from progress")](double) {
            manager.cancel(QStringLiteral("song.wav"));
            told << tag;
        },
        [&result](const DownloadResult& outcome) { result = outcome; }));
    ASSERT_TRUE(waitUntil([&] { return audio.request.held() == 1; }));
    audio.seen();
    // Releasing half the body triggers the first progress report, and with it the cancel.
    ASSERT_TRUE(audio.releaseHalf());

    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    // The rest of the body is released only once the result is in, so the stub is not left
    // holding.
    audio.releaseAll();
    // The handler ran exactly once: after the cancel, no further progress is reported.
    EXPECT_EQ(told, QStringList{"cancelled from progress"});
    ASSERT_FALSE(result->has_value());
    EXPECT_EQ(result->error().kind, DownloadError::Kind::Cancelled);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DownloadManagerTest, RefusesUnsafeNamesAndASecondDownloadUnderTheSameName) {
    stub::Reply reply;
    reply.body = audioBytes(1024);
    // The delay keeps the first download running while a second one under the same name is tried.
    reply.delay = std::chrono::milliseconds(100);
    serve("/media/song.mp3", reply);

    Journal refused;
    for (const QString& name :
         {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b.mp3"),
          QStringLiteral("..\\b.mp3"), QStringLiteral("c:song.mp3"), QStringLiteral(":song.mp3"),
          QStringLiteral("song.mp3.Ab12Cd")}) {
        EXPECT_FALSE(start("/media/song.mp3", name, refused).has_value()) << name.toStdString();
    }
    // No refused name caused a request.
    EXPECT_TRUE(provider.requests().empty());

    Journal first;
    ASSERT_TRUE(start("/media/song.mp3", QStringLiteral("song.mp3"), first).has_value());
    // The same name is refused while its first download is running.
    EXPECT_FALSE(start("/media/song.mp3", QStringLiteral("song.mp3"), refused).has_value());
    ASSERT_TRUE(waitUntil([&] { return first.events.size() == 2; }));
    EXPECT_TRUE(first.result->has_value());
    EXPECT_TRUE(refused.events.isEmpty());
    EXPECT_TRUE(refused.progress.isEmpty());
    // Only the accepted download reached the server.
    EXPECT_EQ(provider.requestsTo("/media/song.mp3").size(), 1u);

    // Once it has ended the name is free again.
    Journal again;
    EXPECT_TRUE(start("/media/song.mp3", QStringLiteral("song.mp3"), again).has_value());
    ASSERT_TRUE(waitUntil([&] { return again.events.size() == 2; }));
}

TEST_F(DownloadManagerTest, TemporaryFilesNoRunningDownloadOwnsGoOnStartAndWhenAsked) {
    // Left by downloads killed with an earlier process, beside what is no temporary file.
    for (const char* name :
         {"old.mp3.Ab12Cd", "song.mp3.Qw34Er", "song.mp3", "notes.txt", "song.mp3.part", "x.abcdefg"}) {
        // Two of these, name.ext plus a further dot and six characters, look like temporary files;
        // the others do not.
        write(QString::fromUtf8(name));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.Zx56Cv")));

    // Construction removes the two temporary-looking files and keeps the rest, including
    // "song.mp3.part" and the seven-character suffix "x.abcdefg".
    platform::DownloadManager restarted{folder.path(), inFlightFolder()};
    EXPECT_EQ(files(), (QStringList{"notes.txt", "song.mp3", "song.mp3.part", "x.abcdefg"}));
    // A folder with a temporary-looking name survives.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("folder.Zx56Cv"))).isDir());

    stub::Reply reply;
    reply.body = audioBytes(1024);
    serve("/media/song.mp3", reply);
    // The gate holds the request so that the download stays running.
    stub::Gate gate = provider.hold("GET", "/media/song.mp3");
    Journal journal;
    ASSERT_TRUE(restarted.download(url("/media/song.mp3"), QStringLiteral("song.mp3"), {},
                                   journal.onEnd(QStringLiteral("completion"))));
    ASSERT_TRUE(waitUntilSettled(gate));
    ASSERT_EQ(gate.held(), 1);
    // Named as the system names it when it cannot leave it unnamed.
    write(QStringLiteral("song.mp3.Gh78Jk"));
    write(QStringLiteral("other.mp3.Ty90Ui"));

    // The temporary file that matches the running download's name is spared; the one for
    // "other.mp3" is removed.
    restarted.removeStrayTemporaryFiles();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("song.mp3.Gh78Jk"))))
        << "the running download's";
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("other.mp3.Ty90Ui"))));

    // Clearing everything, recorded or not, spares what the running download writes; a folder or a
    // link is never removed.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("notes.txt")),
                            folder.filePath(QStringLiteral("link.mp3"))));
    // removeAllFiles returns what it left behind, two entries here.
    const QStringList stayed = restarted.removeAllFiles({});
    EXPECT_EQ(files(), (QStringList{"link.mp3", "song.mp3.Gh78Jk"}));
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("folder.Zx56Cv"))).isDir());
    EXPECT_EQ(stayed.size(), 2) << stayed.join(u'\n').toStdString();

    gate.release();
    ASSERT_TRUE(waitUntil([&] { return journal.result.has_value(); }));
    EXPECT_TRUE(journal.result->has_value());
    // Once its download has ended, the same file counts as stray and is removed.
    restarted.removeStrayTemporaryFiles();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("song.mp3.Gh78Jk"))))
        << "its download has ended";
}

TEST_F(DownloadManagerTest, InALinkedFolderOnlyTheTemporaryFileOfADownloadNeverSettledGoesAtStart) {
    // The user replaced the downloads folder with a link to a folder of their own.
    const QString linked = data.filePath(QStringLiteral("Downloads"));
    // The manager is given the link's path, not the real folder.
    ASSERT_TRUE(QFile::link(folder.path(), linked));
    const QStringList usersFiles = {"library.sqlite", "notes.backup", "plan.sketch"};
    for (const QString& name : usersFiles) {
        write(name);
    }
    const auto start = [&] { return std::make_unique<platform::DownloadManager>(linked, inFlightFolder()); };
    stub::Reply reply;
    reply.body = audioBytes(1024);
    serve("/media/song.mp3", reply);
    stub::Gate gate = provider.hold("GET", "/media/song.mp3");

    auto killed = start();
    // At this first start, the report's last line ends with ": 3", and three of the user's files
    // are in the folder.
    EXPECT_TRUE(killed->leftAtStart().join(u'\n').endsWith(QStringLiteral(": 3")))
        << killed->leftAtStart().join(u'\n').toStdString();
    ASSERT_TRUE(killed->download(url("/media/song.mp3"), QStringLiteral("song.mp3"), {}, {}));
    ASSERT_TRUE(waitUntilSettled(gate));
    // The temporary file appears while the request is held.
    write(QStringLiteral("song.mp3.Gh78Jk"));
    // The manager goes away with its download still unsettled.
    killed.reset();  // the process ended before the download settled

    auto restarted = start();
    // Only the temporary file of the unsettled download was removed; the user's files all remain.
    EXPECT_EQ(files(), usersFiles);
    // The report of what was left has a single line.
    EXPECT_EQ(restarted->leftAtStart().size(), 1) << "how many were left is told once";

    // The notes were emptied at that start...
    write(QStringLiteral("song.mp3.Ab12Cd"));
    // The earlier start emptied the notes, so this new temporary-looking file is not recorded and
    // is kept.
    restarted = start();
    EXPECT_EQ(files(), usersFiles + QStringList{"song.mp3.Ab12Cd"});
    // ...and a download that settles drops its own.
    gate.release();
    Journal journal;
    ASSERT_TRUE(restarted->download(url("/media/song.mp3"), QStringLiteral("song.mp3"), {},
                                    journal.onEnd(QStringLiteral("completion"))));
    ASSERT_TRUE(waitUntil([&] { return journal.result.has_value(); }));
    ASSERT_TRUE(journal.result->has_value());
    restarted = start();
    // After the settled download, its finished file and the unrecorded file both survive the
    // restart.
    EXPECT_EQ(files(), (usersFiles + QStringList{"song.mp3", "song.mp3.Ab12Cd"}));
}

TEST_F(DownloadManagerTest, ANotesFolderThatIsALinkIsNeitherWrittenNorEmptied) {
    QTemporaryDir usersFolder;
    const QStringList usersFiles = {"song.mp3", "todo.txt"};
    for (const QString& name : usersFiles) {
        QFile file(usersFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString notes = data.filePath(QStringLiteral("linked-notes"));
    // The notes folder given to the manager is a link to a folder holding the user's files.
    ASSERT_TRUE(QFile::link(usersFolder.path(), notes));
    stub::Reply reply;
    reply.body = audioBytes(1024);
    serve("/media/song.mp3", reply);

    platform::DownloadManager restarted{folder.path(), notes};
    Journal journal;
    ASSERT_TRUE(restarted.download(url("/media/song.mp3"), QStringLiteral("song.mp3"), {},
                                   journal.onEnd(QStringLiteral("completion"))));
    ASSERT_TRUE(waitUntil([&] { return journal.result.has_value(); }));
    ASSERT_TRUE(journal.result->has_value());

    // The download succeeded, yet the linked folder's contents are unchanged.
    EXPECT_EQ(QDir(usersFolder.path()).entryList(QDir::Files), usersFiles);
}

TEST_F(DownloadManagerTest, EveryObserverFollowsWhileItsContextLivesAfterTheDownloadsOwnHandlers) {
    stub::Reply reply;
    reply.body = audioBytes(512 * 1024);
    serve("/media/song.mp3", reply);
    stub::Gate gate = provider.hold("GET", "/media/song.mp3");

    QStringList ends;
    const auto recordEnd = [&](const QString& name) {
        return [&ends, name](const DownloadResult& result) {
            EXPECT_TRUE(result.has_value()) << name.toStdString();
            ends << name;
        };
    };
    Journal flow;
    ASSERT_TRUE(manager.download(url("/media/song.mp3"), QStringLiteral("song.mp3"), flow.onProgress(),
                                 recordEnd(QStringLiteral("completion")),
                                 recordEnd(QStringLiteral("settled"))));
    platform::DownloadTask* task = manager.ongoingDownload(QStringLiteral("song.mp3"));
    ASSERT_NE(task, nullptr);

    // A player and a row showing the item follow it side by side; a second
    // follow of one context replaces its first.
    QObject player;
    QObject row;
    Journal playerProgress;
    Journal rowProgress;
    Journal unheard;
    // This first observer for `player` is replaced by the next call, so "replaced" must never be
    // recorded.
    task->addObserver(player, unheard.onProgress(), recordEnd(QStringLiteral("replaced")));
    task->addObserver(player, playerProgress.onProgress(), recordEnd(QStringLiteral("player")));
    task->addObserver(row, rowProgress.onProgress(), recordEnd(QStringLiteral("row")));
    // Followers that stopped, or are gone, hear nothing.
    QObject stopped;
    auto closed = std::make_unique<QObject>();
    for (QObject* follower : {&stopped, closed.get()}) {
        task->addObserver(*follower, unheard.onProgress(), recordEnd(QStringLiteral("unheard")));
    }
    // One follower stops by removeObserver and the other by being destroyed; neither may hear
    // anything.
    task->removeObserver(stopped);
    closed.reset();

    gate.release();
    ASSERT_TRUE(waitUntil([&] { return ends.size() == 4; }));
    // The download's own handlers end first (settled, then completion), and the observers follow
    // in the order they were added.
    EXPECT_EQ(ends, (QStringList{"settled", "completion", "player", "row"}));
    EXPECT_FALSE(flow.progress.isEmpty());
    // Each observer sees the same progress sequence as the download's own handler.
    EXPECT_EQ(playerProgress.progress, flow.progress);
    EXPECT_EQ(rowProgress.progress, flow.progress);
    EXPECT_TRUE(unheard.progress.isEmpty());
}

TEST_F(DownloadManagerTest, AFollowerThatStopsWhileOthersAreToldHearsNothingMore) {
    stub::Reply reply;
    reply.body = audioBytes(512 * 1024);
    serve("/media/song.mp3", reply);

    QStringList told;
    // Empty handlers are accepted for the download itself.
    ASSERT_TRUE(manager.download(url("/media/song.mp3"), QStringLiteral("song.mp3"), {}, {}));
    platform::DownloadTask* task = manager.ongoingDownload(QStringLiteral("song.mp3"));
    ASSERT_NE(task, nullptr);
    QObject first;
    QObject second;
    // As a row reloaded by the first follower stops following.
    task->addObserver(
        first,
        [&](double) {
            told << "first";
            // Removing `second` from inside `first`'s progress handler must take effect at once,
            // even partway through telling the followers.
            task->removeObserver(second);
        },
        [&](const DownloadResult&) { told << "first end"; });
    task->addObserver(
        second, [&](double) { told << "second"; }, [&](const DownloadResult&) { told << "second end"; });

    // Once `first` has ended, `second` must have heard neither progress nor an end.
    ASSERT_TRUE(waitUntil([&] { return told.contains("first end"); }));
    EXPECT_FALSE(told.contains("second"));
    EXPECT_FALSE(told.contains("second end"));
}

}  // namespace
}  // namespace varnoli::test
