/*
 * Drives startDownload end to end against a stub HTTP provider: it asks the URL endpoint for a
 * download path, hands the transfer to the shared download manager, and on success stores the song
 * in the database and posts one download history report. HalvedAudio holds the audio transfer so
 * tests can look at rows mid-download. startHeld starts a download and waits for that hold, and
 * finish releases it and waits until nothing is left running, so tests call them in that order.
 * Parameterized suites vary what a row does during the transfer, the row kind, and how each edge
 * case of the flow ends, counting the started, completed and refusal callbacks.
 */
#include "common/ItemDownload.h"

#include "api/DownloadedFiles.h"
#include "common/TextKeys.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadManager.h"
#include "ui/InstantAnimator.h"

#include "AnyRow.h"
#include "FileSizeLimit.h"
#include "HalvedAudio.h"
#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>

namespace varnoli {
namespace {

// Path of the media request that the stub answers with audio.
constexpr auto kAudioPath = test::HalvedAudio::kPath;
constexpr auto kUrlPath = "/api/v5/clientstreaming/getdwnpth";
constexpr auto kHistoryPath = "/api/v5/DownloadHistory/DownloadHistoryPostV2";

// Builds a song whose playURL ends in its id, so URL requests and download keys differ per id;
// worked: "71001" gives "music/5101/71001.mp3".
SongDataModel song(const QString& id) {
    SongDataModel item;
    item.contentID = id;
    item.title = QStringLiteral("Song ") + id;
    item.albumID = QStringLiteral("5101");
    item.duration = QStringLiteral("245");
    // Catalogue play URLs have no scheme.
    item.playURL = QStringLiteral("music/5101/") + id + QStringLiteral(".mp3");
    return item;
}

// What the row in the middle of a download does while it runs.
enum class Row { none, showsIt, reusedForAnother, closed };

// Parameter-name pieces; joined with the row kinds they give names such as
// "RowReusedForAnotherVideo".
const char* nameOf(Row row) {
    switch (row) {
        case Row::none:
            return "NoRow";
        case Row::showsIt:
            return "RowShowsIt";
        case Row::reusedForAnother:
            return "RowReusedForAnother";
        case Row::closed:
            return "RowClosed";
    }
    return "";
}

using test::AnyRow;

const char* nameOf(AnyRow::Kind kind) {
    return kind == AnyRow::Kind::song ? "Song" : "Video";
}

class ItemDownloadTest : public test::ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
    }

    static platform::DownloadManager& downloads() { return platform::DownloadManager::shared(); }
    // Builds a new handler over the shared view context on each call, so it keeps nothing between
    // reads.
    static DatabaseHandler store() { return DatabaseHandler{viewContext()}; }

    // Starts the song's download and waits until its transfer runs, held
    // before the first byte.
    void startHeld(const SongDataModel& asked) {
        startDownload(asked, reports, &screen);
        // The manager must know the key and the audio request must have reached the stub before a
        // test attaches rows or reads counts; downloadKey must yield a key here, as it is
        // dereferenced.
        ASSERT_TRUE(test::waitUntil([&] { return downloads().isDownloadInProgress(*downloadKey(asked)); }));
        ASSERT_TRUE(test::waitUntil([&] { return !provider.requestsTo(kAudioPath).empty(); }));
        audio.seen();
    }

    // Finished and reported: nothing the library started is left running.
    void finish() {
        // Lets the held transfer run to its end; the wait uses item's key, so a run that also
        // started another song still waits only on item.
        audio.releaseAll();
        ASSERT_TRUE(test::waitUntil([&] { return !downloads().isDownloadInProgress(*downloadKey(item)); }));
        ASSERT_TRUE(test::waitUntilSettled());
    }

    // Installs instant animations for the fixture's lifetime, so row looks change without waiting
    // for transitions.
    ScopedService<ui::Animator> animator_{std::make_unique<ui::InstantAnimator>()};
    test::HalvedAudio audio{provider};
    SongDataModel item = song(QStringLiteral("71001"));
    QObject screen;
    int started = 0;
    // Counted through reports, which every startDownload call in this fixture is given.
    int completed = 0;
    // Messages shown to the user for refused hand-overs, in the order they came.
    QStringList refusals;
    DownloadReports reports{[this] { ++started; }, [this] { ++completed; },
                            [this](const QString& message) { refusals << message; }};
};

TEST_F(ItemDownloadTest, AsksForTheUrlAndWritesTheFileUnderTheSongsKey) {
    startHeld(item);
    // The playURL goes in the name query with its slashes percent-encoded; started is already 1
    // while the transfer is held, and completed stays 0 until it ends.
    EXPECT_EQ(onlyRequestTo(kUrlPath).target,
              "/api/v5/clientstreaming/getdwnpth?name=music%2F5101%2F71001.mp3");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 0);
    finish();

    // The download key is that same encoded name, and the manager's file for it must exist.
    EXPECT_EQ(*downloadKey(item), "music%2F5101%2F71001.mp3");
    EXPECT_TRUE(QFile::exists(downloads().filePath(*downloadKey(item))));
    ASSERT_TRUE(store().getSongBy(item.contentID).has_value());
    EXPECT_EQ(store().getSongBy(item.contentID)->playURL, item.playURL);
    EXPECT_EQ(completed, 1);
    // The history report body is JSON carrying the song's ContentId.
    const QByteArray report = QByteArray::fromStdString(onlyRequestTo(kHistoryPath).body);
    EXPECT_EQ(QJsonDocument::fromJson(report).object().value(QStringLiteral("ContentId")),
              QStringLiteral("71001"));
}

class ItemDownloadRowTest : public ItemDownloadTest,
                            public ::testing::WithParamInterface<std::tuple<Row, AnyRow::Kind>> {
protected:
    Row row() const { return std::get<0>(GetParam()); }
    AnyRow::Kind kind() const { return std::get<1>(GetParam()); }
};

// The row is made only after the download is running; in every variant there must end up one
// record, one history request and one completed callback.
TEST_P(ItemDownloadRowTest, StoresAndReportsAFinishedDownloadOnceWhateverTheRowDoes) {
    startHeld(item);
    auto cell = std::make_unique<AnyRow>(kind());
    // Row::none leaves the cell unconfigured; the other variants first show the downloading song.
    if (row() != Row::none) {
        cell->configure(item);
    }
    if (row() == Row::reusedForAnother) {
        cell->prepareForReuse();
        cell->configure(song(QStringLiteral("71002")));
    }
    if (row() == Row::closed) {
        // Closed: the row is destroyed while the transfer is still held.
        cell.reset();
    }
    finish();

    ASSERT_TRUE(store().fetchAll().has_value());
    EXPECT_EQ(store().fetchAll()->size(), 1);
    EXPECT_TRUE(store().getSongBy(item.contentID).has_value());
    EXPECT_EQ(provider.requestsTo(kHistoryPath).size(), 1u);
    EXPECT_EQ(completed, 1);
    if (cell && row() != Row::none) {
        // The row shows what it shows now: the finished song, or the other
        // song untouched by the old download.
        EXPECT_EQ(cell->look(), row() == Row::showsIt ? test::downloadedLook : test::plainLook);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemDownloadRowTest,
                         ::testing::Combine(::testing::Values(Row::none, Row::showsIt, Row::reusedForAnother,
                                                              Row::closed),
                                            ::testing::Values(AnyRow::Kind::song, AnyRow::Kind::video)),
                         [](const auto& testCase) {
                             // Joins the Row part and the kind part into the case name.
                             return std::string(nameOf(std::get<0>(testCase.param))) +
                                    nameOf(std::get<1>(testCase.param));
                         });

class RowFollowingTest : public ItemDownloadTest, public ::testing::WithParamInterface<AnyRow::Kind> {};

// Worked: releaseHalf lets through half the audio, so progress lies in (0, 0.5] before finish;
// afterwards the row shows downloaded and progress reads 0.
TEST_P(RowFollowingTest, RowFollowsTheRunningDownloadWithItsRing) {
    startHeld(item);
    AnyRow cell(GetParam());
    cell.configure(item);
    // Nothing changes until progress comes in.
    EXPECT_EQ(cell.look(), test::plainLook);

    ASSERT_TRUE(audio.releaseHalf());
    ASSERT_TRUE(test::waitUntil([&] { return cell.look() == test::downloadingLook; }));
    EXPECT_GT(cell.progress(), 0.0);
    EXPECT_LE(cell.progress(), 0.5);

    finish();
    EXPECT_EQ(cell.look(), test::downloadedLook);
    EXPECT_DOUBLE_EQ(cell.progress(), 0.0);
}

// Two rows configured with the same item must both switch to downloading and then to downloaded.
TEST_P(RowFollowingTest, EveryRowShowingTheItemFollowsTheDownload) {
    startHeld(item);
    AnyRow first(GetParam());
    AnyRow last(GetParam());
    first.configure(item);
    last.configure(item);

    ASSERT_TRUE(audio.releaseHalf());
    ASSERT_TRUE(test::waitUntil(
        [&] { return first.look() == test::downloadingLook && last.look() == test::downloadingLook; }));
    finish();
    EXPECT_EQ(first.look(), test::downloadedLook);
    EXPECT_EQ(last.look(), test::downloadedLook);
}

TEST_P(RowFollowingTest, ReusedRowDropsTheOldDownloadsRingWithoutTouchingItsOwnMark) {
    // Saved first, so the row's downloaded look after reuse comes from 71002's own stored record,
    // not from 71001's download ending.
    store().saveSong(song(QStringLiteral("71002")));
    startHeld(item);
    AnyRow cell(GetParam());
    cell.configure(item);
    ASSERT_TRUE(audio.releaseHalf());
    ASSERT_TRUE(test::waitUntil([&] { return cell.look() == test::downloadingLook; }));

    cell.prepareForReuse();
    cell.configure(song(QStringLiteral("71002")));
    finish();
    EXPECT_EQ(cell.look(), test::downloadedLook);
}

TEST_P(RowFollowingTest, AReusedRowIgnoresTheOldDownloadWhileItFollowsItsOwn) {
    // Each transfer waits before its first byte until let go, then stops half way.
    audio.request.release();
    const SongDataModel old = song(QStringLiteral("71003"));
    // Each gate holds the GET for one song's audio target, named by its encoded play URL, so the
    // two transfers can be let go separately.
    stub::Gate oldStart = provider.holdTarget("GET", "/media/audio.wav?name=music%2F5101%2F71003.mp3");
    stub::Gate newStart = provider.holdTarget("GET", "/media/audio.wav?name=music%2F5101%2F71001.mp3");
    startDownload(old, reports, &screen);
    startDownload(item, reports, &screen);
    // Both transfers must be waiting at their gates before the row is configured.
    ASSERT_TRUE(test::waitUntil([&] { return oldStart.held() == 1 && newStart.held() == 1; }));
    audio.seen();
    AnyRow cell(GetParam());
    // The row first shows the old song and is then reused for item, so only item's progress may
    // change it.
    cell.configure(old);
    cell.prepareForReuse();
    cell.configure(item);

    ASSERT_TRUE(audio.releaseHalf());
    // Only the new transfer is let go here, so the downloading look must come from item.
    newStart.release();
    ASSERT_TRUE(test::waitUntil([&] { return cell.look() == test::downloadingLook; }));
    oldStart.release();
    // Waits until the old transfer has reported progress, which the row must have ignored.
    ASSERT_TRUE(test::waitUntil([&] {
        const platform::DownloadTask* task = downloads().ongoingDownload(*downloadKey(old));
        return task != nullptr && task->progress() > 0;
    }));
    EXPECT_EQ(cell.look(), test::downloadingLook) << "the old download's report changed nothing";
    finish();
    EXPECT_EQ(cell.look(), test::downloadedLook);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowFollowingTest, ::testing::Values(AnyRow::Kind::song, AnyRow::Kind::video),
                         [](const auto& testCase) { return std::string(nameOf(testCase.param)); });

// Both play URLs end in "track.mp3", but the key is the whole encoded path, so each gets its own
// file and removing one leaves the other.
TEST_F(ItemDownloadTest, ItemsWhosePlayUrlsEndAlikeKeepFilesOfTheirOwn) {
    // Released up front, so both transfers run straight through and completed reaches 2.
    audio.releaseAll();
    SongDataModel first = song(QStringLiteral("71001"));
    first.playURL = QStringLiteral("music/5101/track.mp3");
    SongDataModel second = song(QStringLiteral("71002"));
    second.playURL = QStringLiteral("music/5102/track.mp3");
    startDownload(first, reports, &screen);
    startDownload(second, reports, &screen);
    ASSERT_TRUE(test::waitUntil([&] { return completed == 2; }));
    ASSERT_TRUE(test::waitUntilSettled());

    // checkFileExists gives whether a file is stored for the play URL, and that file's URL.
    const auto [firstFound, firstFile] = checkFileExists(*first.playURL);
    const auto [secondFound, secondFile] = checkFileExists(*second.playURL);
    ASSERT_TRUE(firstFound && secondFound);
    EXPECT_NE(firstFile, secondFile);
    removeItemFromDirectory(*first.playURL);
    EXPECT_FALSE(checkFileExists(*first.playURL).first);
    EXPECT_EQ(checkFileExists(*second.playURL), std::pair(true, secondFile));
    // secondFile is a URL string, so toLocalFile gives the path to look for on disk.
    EXPECT_TRUE(QFile::exists(QUrl(secondFile).toLocalFile()));
}

TEST_F(ItemDownloadTest, ATailTheDiskRefusesStoresNothingAndTheRowShowsNoDownload) {
    // Small enough to be held whole until the file is closed.
    provider.clearScripts();
    stub::Reply small;
    small.body = std::string(8 * 1024, 'a');
    small.contentType = "audio/wav";
    // Replaces the audio reply with an 8 KiB body, larger than the limit set below.
    provider.script("GET", kAudioPath, small);
    startHeld(item);
    AnyRow row(AnyRow::Kind::song);
    row.configure(item);
    {
        // The 4 KiB limit holds only while finishing; leaving the block lifts it before the
        // checks.
        const test::FileSizeLimit limit(4 * 1024);
        ASSERT_TRUE(limit.active());
        finish();
    }

    // The refused write must leave no completion, record, report or downloaded look, and no file
    // at all in the downloads folder.
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(store().fetchAll().has_value());
    EXPECT_TRUE(store().fetchAll()->isEmpty());
    EXPECT_TRUE(provider.requestsTo(kHistoryPath).empty());
    EXPECT_NE(row.look(), test::downloadedLook);
    EXPECT_TRUE(QDir(downloads().folder()).isEmpty());
}

// How a run of the flow goes, from the start to when nothing it started runs.
enum class Flow {
    succeeds,
    video,
    episode,
    storedBefore,
    noPlayUrl,
    urlRefused,
    urlReplyWithoutUrl,
    urlWithoutScheme,
    transferFails,
    temporaryFileName,
    noDownloadsFolder,
    cancelled,
    sameItemTwice,
    screenClosed,
};

struct FlowCase {
    const char* name;
    Flow flow;
    // How many requests must reach the URL endpoint.
    std::size_t urlRequests;
    // One record of the item and one history report with its body; or neither.
    bool stored;
    // Calls of the started callback; completed below counts the completed callback.
    int started;
    int completed;
    // Hand-overs the download manager refused, each told to the user.
    int refused = 0;
    friend void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }
};

class ItemDownloadFlowTest : public ItemDownloadTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    // Each case sets up item or the stub, starts the flow and returns only once it has ended;
    // returning finish() ends the case with finish's own waits and assertions.
    void run(Flow flow) {
        switch (flow) {
            case Flow::succeeds:
                startHeld(item);
                return finish();
            case Flow::video:
                item.contentType = QStringLiteral("V");
                // Without an album, the report's AlbumId is the empty string, as the expected
                // object below requires.
                item.albumID.reset();
                // Outside "video/", so the stub answers with the held body.
                item.playURL = QStringLiteral("clips/6101/71001.mp4");
                startHeld(item);
                return finish();
            case Flow::episode:
                item.contentType = QStringLiteral("PD");
                item.podcastShowCode = QStringLiteral("JG");
                item.playURL = QStringLiteral("podcast/4102/71001.mp3");
                startHeld(item);
                return finish();
            case Flow::storedBefore:
                store().saveSong(item);
                startHeld(item);
                return finish();
            case Flow::noPlayUrl:
                // With no play URL the flow asks nothing, so urlRequests is 0.
                item.playURL.reset();
                return startUnheld();
            case Flow::urlRefused:
                item.playURL = QStringLiteral("premium/71001.mp3");
                return startUnheld();
            case Flow::urlReplyWithoutUrl:
                // The reply carries a status but no Data field.
                provider.script("GET", kUrlPath, stub::Reply::json(200, R"({"Status":"200"})"));
                return startUnheld();
            case Flow::urlWithoutScheme:
                // Data is present but is not a URL with a scheme.
                provider.script("GET", kUrlPath, stub::Reply::json(200, R"({"Data":"no scheme here"})"));
                return startUnheld();
            case Flow::transferFails:
                provider.clearScripts();
                // The audio request fails with 404 after started has been reported, so started is
                // 1 and completed 0.
                provider.script("GET", kAudioPath, stub::Reply::json(404, R"({"message":"gone"})"));
                startHeld(item);
                return finish();
            case Flow::temporaryFileName:
                // Named like the manager's temporary files, so it would be taken for one.
                item.playURL = QStringLiteral("music/5101/71001.Ab12Cd");
                return startUnheld();
            case Flow::noDownloadsFolder: {
                // A plain file is put where the downloads folder was; the case expects the
                // hand-over to be refused once and nothing stored.
                const QString folder = downloads().folder();
                ASSERT_TRUE(QDir(folder).removeRecursively());
                QFile inTheWay(folder);
                ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
                return startUnheld();
            }
            case Flow::cancelled:
                startHeld(item);
                // Cancelled while held; finish still releases and waits until the key is no longer
                // in progress.
                downloads().cancel(*downloadKey(item));
                return finish();
            case Flow::sameItemTwice:
                startHeld(item);
                // The second start comes while the first transfer is held; waiting for started ==
                // 2 makes sure it has run before finishing.
                startDownload(item, reports, &screen);
                ASSERT_TRUE(test::waitUntil([&] { return started == 2; }));
                return finish();
            case Flow::screenClosed: {
                // The screen object is destroyed right after the start; the case expects the item
                // still stored and reported, but neither callback to run.
                auto closing = std::make_unique<QObject>();
                startDownload(item, reports, closing.get());
                closing.reset();
                ASSERT_TRUE(test::waitUntil([&] { return !provider.requestsTo(kAudioPath).empty(); }));
                return finish();
            }
        }
    }

    // For a run that never reaches the download manager.
    void startUnheld() {
        // With no transfer to wait on, the run waits only until everything has settled.
        startDownload(item, reports, &screen);
        ASSERT_TRUE(test::waitUntilSettled());
    }
};

// Every flow must make at most one audio request, and refusals must be exactly c.refused copies of
// the localized caller-tune failure detail.
TEST_P(ItemDownloadFlowTest, EndsInOneRecordAndOneReportOrNeither) {
    const FlowCase& c = GetParam();
    run(c.flow);

    EXPECT_EQ(provider.requestsTo(kUrlPath).size(), c.urlRequests);
    EXPECT_LE(provider.requestsTo(kAudioPath).size(), 1u);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(refusals, QStringList(c.refused, localized(CallerTuneKey::callerTuneFailedDetail)));
    ASSERT_TRUE(store().fetchAll().has_value());
    EXPECT_EQ(store().fetchAll()->size(), c.stored ? 1 : 0);
    const auto history = provider.requestsTo(kHistoryPath);
    ASSERT_EQ(history.size(), c.stored ? 1u : 0u);
    // Without a record there is nothing more to check, and the history count was already asserted
    // to be zero.
    if (!c.stored) {
        return;
    }
    const auto record = store().getSongBy(item.contentID);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->playURL, item.playURL);
    EXPECT_EQ(record->contentType, item.contentType);
    EXPECT_TRUE(QFile::exists(downloads().filePath(*downloadKey(item))));
    // The report must equal this object exactly: RootId and RootType repeat the content's id and
    // type, and AlbumId is empty when the item has no album.
    const QJsonObject expected{
        {QStringLiteral("AlbumId"), item.albumID.value_or(QString())},
        {QStringLiteral("ContentId"), item.contentID},
        {QStringLiteral("ContentType"), item.contentType},
        {QStringLiteral("RootId"), item.contentID},
        {QStringLiteral("RootType"), item.contentType},
    };
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(history.front().body)).object(), expected);
}

// Each case lists name, flow, URL requests, stored, started, completed and, where not zero,
// refusals.
INSTANTIATE_TEST_SUITE_P(
    Flows, ItemDownloadFlowTest,
    ::testing::Values(FlowCase{"Succeeds", Flow::succeeds, 1, true, 1, 1},
                      FlowCase{"Video", Flow::video, 1, true, 1, 1},
                      FlowCase{"Episode", Flow::episode, 1, true, 1, 1},
                      // The stored record stays the one; the report still goes.
                      FlowCase{"StoredBefore", Flow::storedBefore, 1, true, 1, 1},
                      // No safe file name: nothing to ask for.
                      FlowCase{"NoPlayUrl", Flow::noPlayUrl, 0, false, 0, 0},
                      FlowCase{"UrlRefused", Flow::urlRefused, 1, false, 0, 0},
                      FlowCase{"UrlReplyWithoutUrl", Flow::urlReplyWithoutUrl, 1, false, 0, 0},
                      FlowCase{"UrlWithoutScheme", Flow::urlWithoutScheme, 1, false, 0, 0},
                      FlowCase{"TransferFails", Flow::transferFails, 1, false, 1, 0},
                      FlowCase{"TemporaryFileName", Flow::temporaryFileName, 1, false, 0, 0, 1},
                      FlowCase{"NoDownloadsFolder", Flow::noDownloadsFolder, 1, false, 0, 0, 1},
                      FlowCase{"Cancelled", Flow::cancelled, 1, false, 1, 0},
                      // The second hand-over is refused, but the screen reloads.
                      FlowCase{"SameItemTwice", Flow::sameItemTwice, 2, true, 2, 1},
                      FlowCase{"ScreenClosed", Flow::screenClosed, 1, true, 0, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace varnoli
