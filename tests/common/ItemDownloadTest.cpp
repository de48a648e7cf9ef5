#include "common/ItemDownload.h"

#include "common/CircularProgress.h"
#include "common/SongsCell.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadManager.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/InstantAnimator.h"

#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace varnoli {
namespace {

constexpr auto kAudioPath = "/media/audio.wav";
constexpr auto kUrlPath = "/api/v5/clientstreaming/getdwnpth";
constexpr auto kHistoryPath = "/api/v5/DownloadHistory/DownloadHistoryPostV2";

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

struct Case {
    const char* name;
    Row row;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class ItemDownloadTest : public test::ProviderTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
        stub::Reply audio;
        audio.body = std::string(64 * 1024, 'a');
        audio.contentType = "audio/wav";
        audio.fault = stub::Reply::Fault::StallMidBody;
        audio.midBody = midBody;
        provider.script("GET", kAudioPath, audio);
    }

    static platform::DownloadManager& downloads() { return platform::DownloadManager::shared(); }
    static DatabaseHandler store() { return DatabaseHandler{viewContext()}; }

    // Starts the song's download and waits until its transfer runs, held
    // before the first byte.
    void startHeld(const SongDataModel& asked) {
        startDownload(asked, reports, &screen);
        ASSERT_TRUE(test::waitUntil([&] { return downloads().isDownloadInProgress(*downloadKey(asked)); }));
        ASSERT_TRUE(test::waitUntil([&] { return !provider.requestsTo(kAudioPath).empty(); }));
        sinceStart.start();
    }

    // Lets the body come in; it stops half way until `midBody` is released.
    // Qt reports progress at most every 150 ms from a request's start and
    // drops what falls in between, so the reply is held past that first,
    // counted from when the stub saw the request (a loaded machine can take
    // long to get there).
    void releaseHalf() {
        ASSERT_TRUE(test::waitUntil([&] { return sinceStart.elapsed() > 200; }));
        request.release();
    }

    // Finished and reported: nothing the library started is left running.
    void finish() {
        request.release();
        midBody.release();
        ASSERT_TRUE(test::waitUntil([&] { return !downloads().isDownloadInProgress(*downloadKey(item)); }));
        ASSERT_TRUE(test::waitUntilSettled());
    }

    bool showsRing(const SongsCell& cell) const {
        return !cell.progressView->isHidden() && cell.moreButton->isHidden();
    }

    ScopedService<ui::Animator> animator_{std::make_unique<ui::InstantAnimator>()};
    stub::Gate request = provider.hold("GET", kAudioPath);
    stub::Gate midBody;
    QElapsedTimer sinceStart;
    SongDataModel item = song(QStringLiteral("71001"));
    QObject screen;
    int started = 0;
    int completed = 0;
    DownloadReports reports{[this] { ++started; }, [this] { ++completed; }};
};

TEST_F(ItemDownloadTest, AsksForTheUrlAndWritesTheFileUnderTheSongsKey) {
    startHeld(item);
    EXPECT_EQ(onlyRequestTo(kUrlPath).target,
              "/api/v5/clientstreaming/getdwnpth?name=music%2F5101%2F71001.mp3");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 0);
    finish();

    EXPECT_EQ(*downloadKey(item), "music%2F5101%2F71001.mp3");
    EXPECT_TRUE(QFile::exists(downloads().filePath(*downloadKey(item))));
    ASSERT_TRUE(store().getSongBy(item.contentID).has_value());
    EXPECT_EQ(store().getSongBy(item.contentID)->playURL, item.playURL);
    EXPECT_EQ(completed, 1);
    const QByteArray report = QByteArray::fromStdString(onlyRequestTo(kHistoryPath).body);
    EXPECT_EQ(QJsonDocument::fromJson(report).object().value(QStringLiteral("ContentId")),
              QStringLiteral("71001"));
}

TEST_P(ItemDownloadTest, StoresAndReportsAFinishedDownloadOnceWhateverTheRowDoes) {
    startHeld(item);
    auto cell = std::unique_ptr<SongsCell>(ui::make<SongsCell>());
    if (GetParam().row != Row::none) {
        cell->configure(item);
    }
    if (GetParam().row == Row::reusedForAnother) {
        cell->prepareForReuse();
        cell->configure(song(QStringLiteral("71002")));
    }
    if (GetParam().row == Row::closed) {
        cell.reset();
    }
    finish();

    ASSERT_TRUE(store().fetchAll().has_value());
    EXPECT_EQ(store().fetchAll()->size(), 1);
    EXPECT_TRUE(store().getSongBy(item.contentID).has_value());
    EXPECT_EQ(provider.requestsTo(kHistoryPath).size(), 1u);
    EXPECT_EQ(completed, 1);
    if (cell && GetParam().row != Row::none) {
        // The row shows what it shows now: the finished song, or the other
        // song untouched by the old download.
        const bool showsTheSong = GetParam().row == Row::showsIt;
        EXPECT_EQ(cell->downloadMarkIV->isHidden(), !showsTheSong);
        EXPECT_FALSE(showsRing(*cell));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemDownloadTest,
                         ::testing::Values(Case{"NoRow", Row::none}, Case{"RowShowsIt", Row::showsIt},
                                           Case{"RowReusedForAnother", Row::reusedForAnother},
                                           Case{"RowClosed", Row::closed}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ItemDownloadTest, RowFollowsTheRunningDownloadWithItsRing) {
    startHeld(item);
    std::unique_ptr<SongsCell> cell(ui::make<SongsCell>());
    cell->configure(item);
    // Nothing changes until progress comes in.
    EXPECT_TRUE(cell->downloadMarkIV->isHidden());
    EXPECT_FALSE(showsRing(*cell));

    releaseHalf();
    ASSERT_TRUE(test::waitUntil([&] { return showsRing(*cell); }));
    EXPECT_GT(cell->progressView->progress(), 0.0);
    EXPECT_LE(cell->progressView->progress(), 0.5);

    finish();
    EXPECT_FALSE(cell->downloadMarkIV->isHidden());
    EXPECT_FALSE(showsRing(*cell));
    EXPECT_DOUBLE_EQ(cell->progressView->progress(), 0.0);
}

TEST_F(ItemDownloadTest, ReusedRowDropsTheOldDownloadsRingWithoutTouchingItsOwnMark) {
    store().saveSong(song(QStringLiteral("71002")));
    startHeld(item);
    std::unique_ptr<SongsCell> cell(ui::make<SongsCell>());
    cell->configure(item);
    releaseHalf();
    ASSERT_TRUE(test::waitUntil([&] { return showsRing(*cell); }));

    cell->prepareForReuse();
    cell->configure(song(QStringLiteral("71002")));
    finish();
    EXPECT_FALSE(showsRing(*cell));
    EXPECT_FALSE(cell->downloadMarkIV->isHidden());
}

TEST_F(ItemDownloadTest, FailedTransferStoresAndReportsNothing) {
    provider.clearScripts();
    provider.script("GET", kAudioPath, stub::Reply::json(404, R"({"message":"gone"})"));
    startHeld(item);
    std::unique_ptr<SongsCell> cell(ui::make<SongsCell>());
    cell->configure(item);
    finish();

    EXPECT_FALSE(store().getSongBy(item.contentID).has_value());
    EXPECT_TRUE(provider.requestsTo(kHistoryPath).empty());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(cell->downloadMarkIV->isHidden());
}

TEST_F(ItemDownloadTest, StartsNothingWithoutAUsableUrlOrKey) {
    SongDataModel withoutUrl = item;
    withoutUrl.playURL.reset();
    startDownload(withoutUrl, reports, &screen);
    ASSERT_TRUE(test::waitUntilSettled());
    provider.script("GET", kUrlPath, stub::Reply::json(200, R"({"Data":"no scheme here"})"), 1);
    startDownload(item, reports, &screen);
    ASSERT_TRUE(test::waitUntilSettled());

    EXPECT_EQ(provider.requestsTo(kUrlPath).size(), 2u);
    EXPECT_TRUE(provider.requestsTo(kAudioPath).empty());
    EXPECT_EQ(started, 0);
}

TEST_F(ItemDownloadTest, ClosedScreenHearsNothingButTheDownloadIsKept) {
    auto closing = std::make_unique<QObject>();
    startDownload(item, reports, closing.get());
    closing.reset();
    finish();

    EXPECT_EQ(started, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(store().getSongBy(item.contentID).has_value());
    EXPECT_EQ(provider.requestsTo(kHistoryPath).size(), 1u);
}

}  // namespace
}  // namespace varnoli
