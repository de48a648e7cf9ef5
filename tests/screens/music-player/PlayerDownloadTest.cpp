/*
 * Checks the player's download button against the real download manager, with the stub provider
 * whose audio body HalvedAudio holds back until the test releases it. The look() triple captures
 * what the screen shows of song c0's download: whether the button shows, whether it is selected,
 * and whether the progress ring shows. The helpers must run in order: startHeld clicks and waits
 * for the transfer to begin, releaseHalf lets half the body through, and finish releases the rest
 * and waits for everything to settle. A parameterised suite repeats the ring checks for three ways
 * of moving from song 0 to song 1.
 */
#include "../RecordingToasts.h"
#include "CatalogueReplies.h"
#include "HalvedAudio.h"
#include "PlayerFixture.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include "common/CircularProgress.h"
#include "common/ItemDownload.h"
#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadManager.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "screens/music-player/QueueListVC.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/InstantAnimator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <ostream>

namespace varnoli::test {
namespace {

constexpr auto kAudioPath = HalvedAudio::kPath;
constexpr auto kUrlPath = "/api/v5/clientstreaming/getdwnpth";
// The download history endpoint, posted once per stored song.
constexpr auto kHistoryPath = "/api/v5/DownloadHistory/DownloadHistoryPostV2";
// The key of song c0's download.
const QString kKey = QStringLiteral("music%2Fc0.mp3");

// What the player shows of the song's download.
struct DownloadLook {
    // The download button is visible.
    bool button;
    // The download button is selected, which after finish() goes with the song being stored.
    bool selected;
    // The progress ring is visible.
    bool ring;
    friend bool operator==(const DownloadLook&, const DownloadLook&) = default;
    // Lets gtest print a look in failure messages instead of raw bytes.
    friend void PrintTo(const DownloadLook& look, std::ostream* os) {
        *os << "button " << look.button << ", selected " << look.selected << ", ring " << look.ring;
    }
};

// Before any download, and after a failed one.
constexpr DownloadLook plainLook{true, false, false};
constexpr DownloadLook downloadingLook{false, false, true};
constexpr DownloadLook downloadedLook{true, true, false};

// A click routed through the shown window, as the user's.
void click(ui::Button* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// The real player screen and the real download manager against the stub,
// whose download body stops half way until the test lets it go on.
class PlayerDownloadTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // A login token is set before any test runs, and the view is shown and exposed so that
        // clicks routed through the window reach the buttons.
        AppData::shared().setLoginToken(QStringLiteral("session-7"));
        screen->view()->setFrame(QRectF(0, 0, 375, 812));
        screen->view()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen->view()));
    }

    MusicPlayerView& outlets() { return screen->outlets(); }
    DownloadLook look() {
        return {!outlets().downloadButton->isHidden(), outlets().downloadButton->isSelected(),
                !outlets().progressView->isHidden()};
    }
    double ring() { return outlets().progressView->progress(); }
    // Whether the ring shows how far the running download of song c0 has come.
    bool ringFollows() {
        const platform::DownloadTask* task = downloads().ongoingDownload(kKey);
        // Requiring progress above zero keeps the check from passing trivially when both values
        // are still zero. The comparison is exact, so the ring must show the task's own value.
        return task != nullptr && task->progress() > 0 && ring() == task->progress();
    }
    static platform::DownloadManager& downloads() { return platform::DownloadManager::shared(); }
    static DatabaseHandler store() { return DatabaseHandler{viewContext()}; }

    // Downloads the song shown with the download button; its transfer waits
    // before the first byte.
    void startHeld() {
        click(outlets().downloadButton);
        ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kAudioPath).empty(); }));
        audio.seen();
    }

    // Lets half the body in and waits until the download reports it.
    void releaseHalf() {
        ASSERT_TRUE(audio.releaseHalf());
        // Polls until the task exists and reports some progress, so the checks that follow see a
        // moving ring.
        ASSERT_TRUE(waitUntil([&] {
            const platform::DownloadTask* task = downloads().ongoingDownload(kKey);
            return task != nullptr && task->progress() > 0;
        }));
    }

    void finish() {
        audio.releaseAll();
        // Waits until the manager no longer lists c0 as running, and then for all pending work to
        // settle, so the history post and the store write can be checked.
        ASSERT_TRUE(waitUntil([&] { return !downloads().isDownloadInProgress(kKey); }));
        ASSERT_TRUE(waitUntilSettled());
    }

    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    ScopedService<ui::ToastPresenter> toasts{std::make_unique<RecordingToasts>()};
    std::unique_ptr<MusicPlayerVC> screen = std::make_unique<MusicPlayerVC>([this] { return environment(); });
    HalvedAudio audio{provider};
};

// The address request names "music/c0.mp3". With half the body in, the ring follows at no more
// than 0.5. Once finished, the song is stored, one history post is sent, and a further click asks
// for no second address.
TEST_F(PlayerDownloadTest, TheDownloadButtonShowsTheRingUntilTheSongIsStored) {
    screen->play(songs(2), 0);
    EXPECT_EQ(look(), plainLook);
    startHeld();
    EXPECT_EQ(stub::queryValue(onlyRequestTo(kUrlPath), "name"), "music/c0.mp3");
    EXPECT_EQ(look(), downloadingLook);

    releaseHalf();
    EXPECT_TRUE(ringFollows());
    EXPECT_LE(ring(), 0.5);

    finish();
    EXPECT_EQ(look(), downloadedLook);
    EXPECT_TRUE(store().getSongBy(QStringLiteral("c0")).has_value());
    EXPECT_EQ(provider.requestsTo(kHistoryPath).size(), 1u);
    click(outlets().downloadButton);
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kUrlPath).size(), 1u) << "a stored song is not downloaded again";
}

// The ring must keep updating while the queue is presented over the player, and the queue's row
// for the song shows progress too.
TEST_F(PlayerDownloadTest, TheRingFollowsTheDownloadBesideTheQueuesRowsAndAfterTheQueueCloses) {
    screen->play(songs(2), 0);
    startHeld();
    click(outlets().addToQueueButton);
    auto* queue = qobject_cast<QueueListVC*>(screen->presentedViewController());
    ASSERT_NE(queue, nullptr);
    queue->view()->layoutIfNeeded();

    releaseHalf();
    EXPECT_TRUE(ringFollows()) << "the player's ring follows beside the queue's rows";
    auto* row = qobject_cast<SongsCell*>(queue->collectionView->cellForItem({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->progressView->isHidden()) << "the song's row follows it too";

    click(queue->dismissButton);
    ASSERT_EQ(screen->presentedViewController(), nullptr);
    // Runs the queued deletions so the dismissed queue is destroyed before the download completes,
    // leaving only the player to receive the end of the transfer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    finish();
    EXPECT_EQ(look(), downloadedLook);
}

// How the player moves away from the song whose download runs.
struct SongChange {
    const char* name;
    void (*change)(MusicPlayerVC& screen);
    friend void PrintTo(const SongChange& c, std::ostream* os) { *os << c.name; }
};

// Runs the PlayerDownloadTest steps once for each SongChange value.
class PlayerSongChangeTest : public PlayerDownloadTest, public ::testing::WithParamInterface<SongChange> {};

// Each change must land on index 1 with a plain button. Coming back to song 0 shows the ring at
// the task's current progress, and cancelling turns the button back to plain without storing the
// song.
TEST_P(PlayerSongChangeTest, TheRingStaysWithTheSongWhoseDownloadRunsUntilItFails) {
    screen->play(songs(2), 0);
    startHeld();
    releaseHalf();
    ASSERT_TRUE(ringFollows());

    GetParam().change(*screen);
    EXPECT_EQ(screen->index(), 1);
    EXPECT_EQ(look(), plainLook) << "the next song shows its own button";

    // Back on the song, its ring shows how far its download has come.
    screen->currentPlaying(0);
    EXPECT_EQ(look(), downloadingLook);
    EXPECT_TRUE(ringFollows());

    downloads().cancel(kKey);
    ASSERT_TRUE(waitUntil([&] { return look() == plainLook; })) << "a failed download gives the button back";
    finish();
    EXPECT_FALSE(store().getSongBy(QStringLiteral("c0")).has_value());
}

// The change happens before any bytes arrive and the download is then cancelled, so neither song
// keeps a ring afterwards.
TEST_P(PlayerSongChangeTest, ADownloadThatFailsOnAnotherSongLeavesNoRingBehind) {
    screen->play(songs(2), 0);
    startHeld();
    GetParam().change(*screen);
    downloads().cancel(kKey);
    finish();
    EXPECT_EQ(look(), plainLook);
    screen->currentPlaying(0);
    EXPECT_EQ(look(), plainLook);
}

// The third argument names each instance after its SongChange, so failures read as e.g.
// PagerSwipe.
INSTANTIATE_TEST_SUITE_P(
    Changes, PlayerSongChangeTest,
    ::testing::Values(SongChange{"ForwardButton",
                                 [](MusicPlayerVC& player) { click(player.outlets().forewardButton); }},
                      SongChange{"EngineMovesOn", [](MusicPlayerVC& player) { player.currentPlaying(1); }},
                      SongChange{"PagerSwipe",
                                 [](MusicPlayerVC& player) {
                                     player.pagerDidChange(player.songList().at(1), 1, std::nullopt);
                                 }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The manager refuses this address before fetching anything. The user sees one toast, the button
// stays plain, and the audio path is never requested.
TEST_F(PlayerDownloadTest, ADownloadTheManagerRefusesIsToldToTheUserAndShowsNoRing) {
    SongDataModel refused = song(QStringLiteral("c0"));
    // Named like the manager's temporary files.
    refused.playURL = QStringLiteral("music/c0.Ab12Cd");
    screen->play({refused}, 0);
    click(outlets().downloadButton);
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kUrlPath).empty(); }));
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(static_cast<RecordingToasts&>(ui::ToastPresenter::current()).texts,
              QStringList{localized(CallerTuneKey::callerTuneFailedDetail)});
    EXPECT_EQ(look(), plainLook);
    EXPECT_TRUE(provider.requestsTo(kAudioPath).empty());
}

}  // namespace
}  // namespace varnoli::test
