// The real player behind a real album page, as a host meets them: the
// coordinator opens the page on the host's stack and the player in the bar
// of its tab bar; the engine runs on its fakes. Taps go through the window.
#include "../RecordingToasts.h"
#include "PlayerFixture.h"
#include "ShownHost.h"
#include "WaitUntilSettled.h"
#include "WindowInput.h"

#include "common/detail-page/AlbumTopCell.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/ScreenFactory.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "screens/create-playlist/CreatePlaylistVC.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "screens/music-player/QueueListVC.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/InstantAnimator.h"
#include "ui/NavigationController.h"
#include "ui/PopupBar.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBarController.h"
#include "ui/Toast.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace varnoli::test {
namespace {

using State = ui::PopupPresentation::State;

// The coordinator, the tab bar and the album page share one player, registered as the
// MusicPlayerPresenting service, so whatever the coordinator opens is the same `player` the tests
// inspect.
class PlayerPageTest : public PlayerTest {
public:
    // The ways the bar goes: its close item, offered while paused, tapped;
    // the host stopping the music.
    void tapClose() {
        // The paused bar is expected to offer exactly two buttons, and the second one is taken as
        // the close item; the assert ends this helper if the layout differs.
        const QList<ui::Button*> buttons = bar().bar()->buttons();
        ASSERT_EQ(buttons.size(), 2);
        click(*buttons[1]);
    }
    void hostStops() { coordinator->stopMusic(); }

protected:
    // The album page's cells exist only after its requests settle and the tab bar lays out;
    // pressHeadersPlay depends on both.
    void SetUp() override {
        PlayerTest::SetUp();
        showHost(*tabs, navigation);
        AlbumDataModel album;
        album.contentID = QStringLiteral("5101");
        album.contentType = QStringLiteral("R");
        album.title = QStringLiteral("Monsoon Letters");
        album.artistID = QStringLiteral("3101");
        coordinator->gotoAlbumDetails(album);
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(waitUntilSettled());
        tabs->view()->layoutIfNeeded();
    }

    // Null whenever something other than an album page is on top of the stack.
    AlbumDetailsVC* page() const { return qobject_cast<AlbumDetailsVC*>(navigation->topViewController()); }
    ui::PopupPresentation& bar() const { return tabs->popup(); }

    void pressHeadersPlay() {
        // The header is item 0 of section 0; a null cell means it has not been laid out.
        auto* header = qobject_cast<AlbumTopCell*>(page()->collectionView->cellForItem({0, 0}));
        ASSERT_NE(header, nullptr);
        click(*header->playButton);
    }

    // The full player, laid out over the host.
    void openPlayer() {
        // The bar opens without animation and is then laid out, so outlets such as the queue and
        // library buttons have frames to click.
        bar().open(false);
        tabs->view()->layoutIfNeeded();
    }

    // The queue the open player's button shows, or null.
    QueueListVC* openQueue() {
        click(*player.outlets().addToQueueButton);
        // Null when the button presented nothing, or presented something that is not a queue.
        return qobject_cast<QueueListVC*>(player.presentedViewController());
    }

    QList<int> markedRows() const {
        QList<int> rows;
        for (const ui::IndexPath& path : page()->collectionView->indexPathsForSelectedItems()) {
            // Every marked row must be in the songs section; a mark elsewhere fails the test but
            // is still returned.
            EXPECT_EQ(path.section, int(AlbumDetailsAdapter::songs));
            rows << path.item;
        }
        return rows;
    }

    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    ScopedService<ui::ToastPresenter> toasts{std::make_unique<RecordingToasts>()};
    ScopedService<ScreenFactory> screens{ScreenFactory::makeDefault()};
    ScopedService<MusicPlayerPresenting> playerSlot{
        std::make_unique<MusicPlayerVC>([this] { return environment(); })};
    // This is a reference into the player that playerSlot owns, so it must be declared after
    // playerSlot to be initialised from it.
    MusicPlayerVC& player = static_cast<MusicPlayerVC&>(*playerSlot);
    std::unique_ptr<ui::TabBarController> tabs = std::make_unique<ui::TabBarController>();
    ui::NavigationController* navigation = new ui::NavigationController(new ui::ViewController);
    std::shared_ptr<MainCoordinator> coordinator = std::make_shared<MainCoordinator>(navigation, tabs.get());
};

// The first row is marked on the tap itself, before any stream is answered, and stays the only
// mark once playback starts.
TEST_F(PlayerPageTest, TheHeadersPlayMarksTheFirstSongAtOnce) {
    pressHeadersPlay();
    EXPECT_EQ(bar().content(), &player);
    EXPECT_EQ(markedRows(), QList<int>{0});

    answerAndPlay();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(markedRows(), QList<int>{0});
}

// Names one way of dismissing the bar; PrintTo lets gtest print that name instead of the function
// object.
struct Leaving {
    const char* name;
    std::function<void(PlayerPageTest&)> leave;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << leaving.name;
}

class BarGone : public PlayerPageTest, public ::testing::WithParamInterface<Leaving> {};

// With the bar gone nothing is on screen to play in: the page's play opens
// the player again on its songs, from the first.
TEST_P(BarGone, ThePagesPlayOpensThePlayerAgainFromTheFirstSong) {
    // Playing and then pressing play again pauses the player, which is the state in which the bar
    // offers its close item.
    pressHeadersPlay();
    answerAndPlay();
    pressHeadersPlay();
    ASSERT_EQ(player.playState(), AudioPlayerState::paused);
    GetParam().leave(*this);
    ASSERT_EQ(bar().state(), State::Hidden);
    EXPECT_EQ(player.root, std::nullopt);

    // Requests are counted before the replay so that exactly one new path request can be checked.
    const std::size_t asked = streams->requests.size();
    pressHeadersPlay();
    EXPECT_EQ(bar().content(), &player);
    EXPECT_EQ(bar().state(), State::Closed);
    EXPECT_EQ(player.songList().size(), page()->adapter->dataSource.size());
    EXPECT_EQ(player.index(), 0);
    // One new request: the first song is fetched afresh, not resumed.
    EXPECT_EQ(streams->requests.size(), asked + 1);
    EXPECT_EQ(markedRows(), QList<int>{0});
}

// A sheet shows the list it was opened on: it goes with the bar, and the
// next list opens a queue of its own.
TEST_P(BarGone, TheQueueGoesWithTheBar) {
    pressHeadersPlay();
    answerAndPlay();
    openPlayer();
    ASSERT_NE(openQueue(), nullptr);
    bar().close(false);
    // Pauses the player so the bar offers its close item before it is dismissed.
    pressHeadersPlay();
    GetParam().leave(*this);
    ASSERT_EQ(bar().state(), State::Hidden);
    EXPECT_EQ(player.presentedViewController(), nullptr);

    pressHeadersPlay();
    openPlayer();
    // The reopened player carries no queue sheet over from before.
    EXPECT_EQ(player.presentedViewController(), nullptr);
    QueueListVC* queue = openQueue();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->dataSource.size(), page()->adapter->dataSource.size());
}

// Each BarGone test runs twice, and the name lambda labels the runs CloseItem and HostStop.
INSTANTIATE_TEST_SUITE_P(Ways, BarGone,
                         ::testing::Values(Leaving{"CloseItem", &PlayerPageTest::tapClose},
                                           Leaving{"HostStop", &PlayerPageTest::hostStops}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PlayerPageTest, ANewListDismissesTheQueueOfTheOldOne) {
    pressHeadersPlay();
    openPlayer();
    ASSERT_NE(openQueue(), nullptr);

    // A one-song list opened with no root, replacing the album list while its queue is showing.
    coordinator->openMusicPlayer({song(QStringLiteral("4102"))}, 0, std::nullopt, false);
    EXPECT_EQ(player.presentedViewController(), nullptr);
    openPlayer();
    QueueListVC* queue = openQueue();
    ASSERT_NE(queue, nullptr);
    // The new queue holds that single song, not the album's songs.
    EXPECT_EQ(queue->dataSource.size(), 1);
}

TEST_F(PlayerPageTest, AddToPlaylistFromTheOpenPlayerOffersTheUsersPlaylistsForTheSongShown) {
    pressHeadersPlay();
    openPlayer();
    click(*player.outlets().addToLibraryButton);

    // The playlist sheet is presented on the navigation controller, not on the player.
    auto* sheet = qobject_cast<CreatePlaylistVC*>(navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // isCreate is false, so the sheet picks among existing playlists for the song shown, which is
    // the album's first.
    EXPECT_FALSE(sheet->isCreate);
    ASSERT_TRUE(sheet->content.has_value());
    EXPECT_EQ(sheet->content->contentID, page()->adapter->dataSource.front().contentID);
}

TEST_F(PlayerPageTest, APodcastEpisodeCannotBeAddedToAPlaylist) {
    // Both content types are expected to count as podcasts; the bar is closed after each so the
    // next one opens the player afresh.
    for (const char* type : {"PD", "pdJG"}) {
        SongDataModel episode = song(QStringLiteral("4102"));
        episode.contentType = QString::fromLatin1(type);
        coordinator->openMusicPlayer({episode}, 0, std::nullopt, false);
        openPlayer();
        click(*player.outlets().addToLibraryButton);
        bar().close(false);
    }
    // A refusal shows a toast and presents no sheet, so the two types give two identical toasts.
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(static_cast<RecordingToasts&>(*toasts).texts,
              QStringList(2, QStringLiteral("Podcast can't be added to Playlist")));
}

}  // namespace
}  // namespace varnoli::test
