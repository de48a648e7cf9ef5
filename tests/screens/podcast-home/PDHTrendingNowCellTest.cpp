/*
 * Tests the trending-now row of the podcast home screen: how it is configured from a catalogue
 * episode, how its play mark follows the player's current song, how its favourite and download
 * buttons work against the local store, and how a download finishes while the row changes. The row
 * is held in a unique_ptr so tests can destroy it partway through a flow. The helpers build
 * episode items, the song models derived from them, and a database handler on the view context.
 */
#include "../ScreenTest.h"

#include "common/CircularProgress.h"
#include "common/ItemDownload.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/feature/PodcastHomeResponse.h"
#include "platform/DownloadManager.h"
#include "screens/podcast-home/cells/PDHTrendingNowCell.h"
#include "ui/Button.h"
#include "ui/Label.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

constexpr auto kAudioPath = "/media/audio.wav";
constexpr auto kHistoryPath = "/api/v5/DownloadHistory/DownloadHistoryPostV2";

PodcastHomePatchItem episode(const QString& id) {
    PodcastHomePatchItem item;
    item.episodeID = id;
    item.showCode = QStringLiteral("JG");
    item.showName = QStringLiteral("Tea Stall Talks");
    item.episodeName = QStringLiteral("Episode ") + id;
    item.presenter = QStringLiteral("Rumana Haque");
    // The about text is HTML, and the row's label reads back as "About 4101" without the tags.
    item.about = QStringLiteral("<p>About <b>") + id + QStringLiteral("</b></p>");
    item.duration = QStringLiteral("32:10");
    item.contentType = QStringLiteral("PDJG");
    item.trackType = QStringLiteral("NA");
    // Catalogue play URLs have no scheme.
    item.playURL = QStringLiteral("podcast/JG/") + id + QStringLiteral("/part-1.mp3");
    return item;
}

SongDataModel song(const QString& id) {
    return SongDataModel::fromPodcastItem(episode(id));
}

// Each call makes a new handler on the view context.
DatabaseHandler store() {
    return DatabaseHandler{viewContext()};
}

class TrendingRowTest : public ScreenTest {
protected:
    std::unique_ptr<PDHTrendingNowCell> row{ui::make<PDHTrendingNowCell>()};
};

TEST_F(TrendingRowTest, ShowsTheEpisodesShowPresenterAboutAndDuration) {
    row->configure(episode(QStringLiteral("4101")));
    EXPECT_EQ(row->titleLabel->text(), "Tea Stall Talks");
    EXPECT_EQ(row->subtitleLabel->text(), "Rumana Haque");
    EXPECT_TRUE(row->detailsLabel->isHtml());
    EXPECT_EQ(row->detailsLabel->text(), "About 4101");
    EXPECT_EQ(row->durationLabel->text(), "32:10");
    ASSERT_TRUE(row->song.has_value());
    EXPECT_EQ(row->song->contentID, "4101");
}

// Here, list and index set the player's queue and current position, state sets its playback state,
// and selected is the expected mark on the row's play button.
struct PlayCase {
    std::string name;
    QList<SongDataModel> list;
    qint64 index;
    std::optional<AudioPlayerState> state;
    bool selected;
};

// Keeps the content id but changes the title and type. The SameEpisodeFromAnotherList case expects
// the same mark as the original episode.
SongDataModel fromAnotherList(const QString& id) {
    SongDataModel other = song(id);
    other.title = QStringLiteral("Same episode, another list");
    other.contentType = QStringLiteral("PT");
    return other;
}

// The row shows episode 4101.
const PlayCase kPlayCases[] = {
    {"ThisEpisodePlaying", {song("4102"), song("4101")}, 1, AudioPlayerState::playing, true},
    {"ThisEpisodePaused", {song("4101")}, 0, AudioPlayerState::paused, false},
    {"ThisEpisodeBuffering", {song("4101")}, 0, AudioPlayerState::buffering, false},
    {"ThisEpisodeWithoutAState", {song("4101")}, 0, std::nullopt, false},
    {"SameEpisodeFromAnotherList", {fromAnotherList("4101")}, 0, AudioPlayerState::playing, true},
    {"AnotherEpisodePlaying", {song("4101"), song("4102")}, 1, AudioPlayerState::playing, false},
};

class TrendingRowPlayState : public TrendingRowTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    // Sets the player's queue, index and state from the current case.
    void setPlayer() { player().setPlayback(GetParam().list, GetParam().index, GetParam().state); }
};

// Here the player is set before configure; the next test sets it afterwards. The mark must come
// out the same either way.
TEST_P(TrendingRowPlayState, AtConfigure) {
    setPlayer();
    row->configure(episode(QStringLiteral("4101")));
    EXPECT_EQ(row->playButton->isSelected(), GetParam().selected);
}

TEST_P(TrendingRowPlayState, OnTheMusicStateBroadcast) {
    row->configure(episode(QStringLiteral("4101")));
    setPlayer();
    EXPECT_EQ(row->playButton->isSelected(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Table, TrendingRowPlayState, ::testing::ValuesIn(kPlayCases),
                         [](const auto& testCase) { return testCase.param.name; });

// An empty queue, or index 3 in a one-song queue, has no current episode, so the mark set while
// playing stays on.
TEST_F(TrendingRowTest, APlayerWithoutACurrentEpisodeLeavesTheMarkAsItIs) {
    player().setPlayback({song("4101")}, 0, AudioPlayerState::playing);
    row->configure(episode(QStringLiteral("4101")));
    ASSERT_TRUE(row->playButton->isSelected());
    player().setPlayback({}, 0, AudioPlayerState::paused);
    EXPECT_TRUE(row->playButton->isSelected());
    player().setPlayback({song("4101")}, 3, AudioPlayerState::paused);
    EXPECT_TRUE(row->playButton->isSelected());
}

// Passes unless the broadcast reaches the destroyed row.
TEST_F(TrendingRowTest, AGoneRowHearsNoMoreBroadcasts) {
    row->configure(episode(QStringLiteral("4101")));
    row.reset();
    player().setPlayback({song("4101")}, 0, AudioPlayerState::playing);
    SUCCEED();
}

TEST_F(TrendingRowTest, TheFavouriteButtonFollowsAndTogglesTheLocalStoreOnly) {
    struct Case {
        bool stored;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        // Clearing first means the store holds exactly the state the case describes.
        store().removeFavourite(QStringLiteral("4101"));
        if (c.stored) {
            store().addToFavourite(song("4101"));
        }
        int told = 0;
        row->onFav = [&] { ++told; };
        row->configure(episode(QStringLiteral("4101")));
        EXPECT_EQ(row->favButton->isSelected(), c.stored);

        provider.clearRequests();
        row->onFavPressed();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(row->favButton->isSelected(), !c.stored);
        EXPECT_EQ(store().getFavByContentId(QStringLiteral("4101")).has_value(), !c.stored);
        ASSERT_TRUE(waitUntilSettled());
        // No request goes out, because the favourite lives only in the local store.
        EXPECT_TRUE(provider.requests().empty());
    }
}

// With a stored song the button is marked and a press asks for nothing. Without one, the press
// hands the song, with its scheme-less play URL, to onDownload.
TEST_F(TrendingRowTest, TheDownloadButtonAsksOnlyForAnEpisodeWithoutARecord) {
    for (const bool stored : {true, false}) {
        if (stored) {
            store().saveSong(song("4101"));
        } else {
            store().removeSong(QStringLiteral("4101"));
        }
        QList<SongDataModel> asked;
        row->onDownload = [&](const SongDataModel& item) { asked << item; };
        row->configure(episode(QStringLiteral("4101")));
        EXPECT_EQ(row->downloadButton->isSelected(), stored);
        EXPECT_FALSE(row->downloadButton->isHidden());
        EXPECT_TRUE(row->progressView->isHidden());

        row->onDownloadPressed();
        ASSERT_EQ(asked.size(), stored ? 0 : 1);
        if (!stored) {
            EXPECT_EQ(asked.front().contentID, "4101");
            EXPECT_EQ(asked.front().playURL, "podcast/JG/4101/part-1.mp3");
        }
        // The press only asks for the download; the button's mark does not change.
        EXPECT_EQ(row->downloadButton->isSelected(), stored);
    }
}

// What the row does while the download of its episode runs.
enum class Row { showsIt, reusedForAnother, gone };

// Labels one way the row behaves while its episode downloads.
struct DownloadCase {
    const char* name;
    Row row;
};

class TrendingRowDownload : public TrendingRowTest, public ::testing::WithParamInterface<DownloadCase> {
protected:
    void SetUp() override {
        TrendingRowTest::SetUp();
        // A login token is set before each download test.
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
    }

    static platform::DownloadManager& downloads() { return platform::DownloadManager::shared(); }

    // The held transfer keeps the audio download running while the row is configured, reused or
    // destroyed.
    stub::Gate transfer = provider.hold("GET", kAudioPath);
    SongDataModel item = song("4101");
};

TEST_P(TrendingRowDownload, TheFlowStoresAndReportsOnceWhateverTheRowDoes) {
    int completed = 0;
    QObject screen;
    // Only the completion handler of the reports is counted.
    startDownload(item, DownloadReports{{}, [&] { ++completed; }}, &screen);
    // Waiting for the audio request means the row is configured while a download is already
    // running.
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kAudioPath).empty(); }));
    row->configure(episode(QStringLiteral("4101")));
    if (GetParam().row == Row::reusedForAnother) {
        row->configure(episode(QStringLiteral("4102")));
    }
    if (GetParam().row == Row::gone) {
        row.reset();
    }
    transfer.release();
    ASSERT_TRUE(waitUntil([&] { return !downloads().isDownloadInProgress(*downloadKey(item)); }));
    ASSERT_TRUE(waitUntilSettled());

    // Whatever happened to the row, the flow must end with one stored song, one history post and
    // one completion.
    ASSERT_TRUE(store().fetchAll().has_value());
    EXPECT_EQ(store().fetchAll()->size(), 1);
    EXPECT_TRUE(store().getSongBy(QStringLiteral("4101")).has_value());
    EXPECT_EQ(provider.requestsTo(kHistoryPath).size(), 1u);
    EXPECT_EQ(completed, 1);
    // A destroyed row has nothing left to check.
    if (row) {
        // The finished episode's row shows it downloaded; a reused row keeps
        // the plain button of the episode it shows now.
        const bool showsIt = GetParam().row == Row::showsIt;
        EXPECT_EQ(row->downloadButton->isSelected(), showsIt);
        EXPECT_FALSE(row->downloadButton->isHidden());
        EXPECT_TRUE(row->progressView->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TrendingRowDownload,
                         ::testing::Values(DownloadCase{"RowShowsIt", Row::showsIt},
                                           DownloadCase{"RowReusedForAnother", Row::reusedForAnother},
                                           DownloadCase{"RowGone", Row::gone}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace varnoli::test
