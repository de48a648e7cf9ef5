/*
 * Checks MusicPlayerVM directly, with a RecordingScreen standing in for the screen that turns
 * every protocol callback into a string, so tests can compare exact call sequences. The open()
 * helper sets items, plays and lets the fake engine start, and listen() advances the fake clock
 * one second at a time while growing the engine's time and watched counters. The tests cover the
 * per-song slots, state callbacks, seeking, repeat and shuffle bits, history reports when a song
 * is left, live history timing, refreshing a stalled address, and the single retry on failure.
 */
#include "PlayerFixture.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include "audio/AudioItem.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace varnoli::test {
namespace {

// Writes down what the view model tells the screen.
class RecordingScreen final : public MusicPlayerVMProtocol {
public:
    void downloadCompleted() override { calls << QStringLiteral("downloadCompleted"); }
    void downloadStarted() override { calls << QStringLiteral("downloadStarted"); }
    void downloadRefused(const QString& message) override { calls << QStringLiteral("refused ") + message; }
    void currentPlaying(qint64 index) override { calls << QStringLiteral("currentPlaying %1").arg(index); }
    void showPlayingControls() override { calls << QStringLiteral("playingControls"); }
    void showPausedControls() override { calls << QStringLiteral("pausedControls"); }
    void showStoppedControls() override { calls << QStringLiteral("stoppedControls"); }
    // The progress is formatted with QString::arg, so 0.25 and 50 print as "progress 0.25 50".
    void updateProgress(float progress, double time) override {
        calls << QStringLiteral("progress %1 %2").arg(progress).arg(time);
    }
    void playingState(const AudioPlayerState& state) override {
        // The state is recorded as the integer of its case, which stateCall reproduces for the
        // expected lists.
        calls << QStringLiteral("state %1").arg(int(state.stateCase()));
    }

    QStringList calls;
};

QString stateCall(AudioPlayerState::Case state) {
    return QStringLiteral("state %1").arg(int(state));
}

class MusicPlayerVMTest : public PlayerTest {
protected:
    // Plays `list` from `index` and has the engine play it.
    FakeMediaPlayer* open(const QList<SongDataModel>& list, qint64 index = 0) {
        vm.setItems(list, index);
        vm.play(index);
        return answerAndPlay();
    }
    // `seconds` of playing: the history timer ticks and the player's watch grows.
    void listen(FakeMediaPlayer* player, double seconds) {
        // Only whole seconds tick. For 42.7 there are 42 ticks: time reaches 42 and watched
        // reaches 42, then the leftover 0.7 makes watched 42.7 and the engine reports a tick at
        // 42.
        for (int tick = 0; tick < int(seconds); ++tick) {
            player->time = player->time.value_or(0) + 1;
            player->watched += 1;
            clock->advance(std::chrono::seconds(1));
        }
        player->watched += seconds - int(seconds);
        emit player->ticked(*player->time);
    }

    RecordingScreen screen;
    // Built with a reference to `screen`, which is declared first and therefore outlives the view
    // model.
    MusicPlayerVM vm{screen, environment()};
};

TEST_F(MusicPlayerVMTest, KeepsOneSlotPerSongAndStartsTheNextPlayableSongFromTheIndex) {
    // "b" has no address, so its slot is null. Starting at index 1 skips forward to "c" at index
    // 2, which is the only address asked for.
    const QList<SongDataModel> list{song("a"), song("b", std::nullopt, false), song("c")};
    open(list, 1);

    ASSERT_EQ(vm.playItems().size(), 3);
    EXPECT_EQ(vm.playItems()[1], nullptr);
    ASSERT_EQ(streams->requests.size(), 1u);
    EXPECT_EQ(streams->requests[0].query.urlKey, QStringLiteral("music/c.mp3"));
    EXPECT_EQ(vm.playIndex(), 2);
    EXPECT_TRUE(screen.calls.contains(QStringLiteral("currentPlaying 2")));
}

TEST_F(MusicPlayerVMTest, TellsTheScreenEachStateWithItsControls) {
    FakeMediaPlayer* player = open(songs(3), 1);
    EXPECT_EQ(vm.playIndex(), 1);
    // Buffering is reported twice, around the index change, before playing and its controls.
    EXPECT_EQ(screen.calls,
              (QStringList{stateCall(AudioPlayerState::buffering), QStringLiteral("currentPlaying 1"),
                           stateCall(AudioPlayerState::buffering), stateCall(AudioPlayerState::playing),
                           QStringLiteral("playingControls")}));

    screen.calls.clear();
    player->length = 200;
    emit player->ticked(50);
    vm.togglePlayPause();
    vm.togglePlayPause();
    vm.player().stop();
    EXPECT_EQ(screen.calls,
              (QStringList{QStringLiteral("progress 0.25 50"), stateCall(AudioPlayerState::paused),
                           QStringLiteral("pausedControls"), stateCall(AudioPlayerState::playing),
                           QStringLiteral("playingControls"), stateCall(AudioPlayerState::stopped),
                           QStringLiteral("stoppedControls")}));
}

TEST_F(MusicPlayerVMTest, StartsTheListOnceAndTheLastSongWhenThePlayIndexRanPastTheEnd) {
    open(songs(2), 0);
    EXPECT_EQ(streams->requests.size(), 1u);

    vm.player().stop();
    // An index of 2 in a two-song list is past the end, so play/pause starts the last song, c1.
    vm.setItems(songs(2), 2);
    vm.togglePlayPause();
    ASSERT_EQ(streams->requests.size(), 2u);
    EXPECT_EQ(streams->requests.back().query.urlKey, QStringLiteral("music/c1.mp3"));
}

TEST_F(MusicPlayerVMTest, SeeksToTheSlidersShareOfTheDurationOnlyWithAnItem) {
    // With no item this seek is ignored. Once an item plays with a length of 200, 0.5 seeks to 100
    // and only that seek is recorded.
    vm.seekFromSlider(0.5);
    FakeMediaPlayer* player = open(songs(1));
    player->length = 200;
    vm.seekFromSlider(0.5);
    EXPECT_EQ(player->seeks, (std::vector<double>{100}));
}

TEST_F(MusicPlayerVMTest, ShuffleFlipsOnlyItsOwnBitAndRepeatFollowsTheScreensSetting) {
    struct Case {
        quint32 repeat;
        bool shuffle;
        quint32 mode;
    };
    // Bit 1 is shuffle. Repeat 2 keeps the bit off even when shuffle is asked for, while repeat 4
    // accepts it and gives 5.
    for (const Case& c : {Case{0, false, 0}, Case{0, true, 1}, Case{2, false, 2}, Case{2, true, 2},
                          Case{4, false, 4}, Case{4, true, 5}}) {
        vm.changeRepeatMode(AudioPlayerMode(c.repeat), c.shuffle);
        EXPECT_EQ(vm.player().mode().rawValue(), c.mode) << c.repeat << " " << c.shuffle;
    }
    // In this sequence a raw value of 7 without shuffle leaves the mode at 5. toggleShuffle then
    // flips only bit 1: 5 to 4, then back to 5.
    vm.changeRepeatMode(AudioPlayerMode(7), false);
    EXPECT_EQ(vm.player().mode().rawValue(), 5u);

    vm.toggleShuffle();
    EXPECT_EQ(vm.player().mode().rawValue(), 4u);
    vm.toggleShuffle();
    EXPECT_EQ(vm.player().mode().rawValue(), 5u);
}

TEST_F(MusicPlayerVMTest, ReportsTheSongLeftWithItsOwnTimeAndCount) {
    FakeMediaPlayer* first = open(songs(3), 0);
    // The first song is heard for 42.7 seconds and reported with 42. The second is heard for 1
    // second, and each report carries only its own song's figures.
    listen(first, 42.7);
    vm.play(1);
    FakeMediaPlayer* second = answerAndPlay();
    listen(second, 1);
    vm.play(2);

    const QString times = kNow + QStringLiteral(" ") + kNow;
    EXPECT_EQ(historyReportsOnceSettled(2),
              (QStringList{QStringLiteral("c0 1 42 ") + times, QStringLiteral("c1 0 1 ") + times}));
}

// Every way of leaving a song reports it once.
TEST_F(MusicPlayerVMTest, ReportsOnceHoweverTheSongIsLeft) {
    struct Way {
        const char* name;
        std::function<void(MusicPlayerVM&, FakeMediaPlayer&)> leave;
    };
    // Each way of leaving starts from a fresh open of two songs with three seconds heard, so every
    // way adds exactly one report to the running total.
    const std::vector<Way> ways{
        {"next", [](MusicPlayerVM& model, FakeMediaPlayer&) { model.play(1); }},
        {"stop", [](MusicPlayerVM& model, FakeMediaPlayer&) { model.player().stop(); }},
        {"new list",
         [](MusicPlayerVM& model, FakeMediaPlayer&) {
             model.setItems(songs(1), 0);
             model.play(0);
         }},
        {"end of item", [](MusicPlayerVM&, FakeMediaPlayer& player) { emit player.playedToEnd(); }},
        {"repeat one",
         [](MusicPlayerVM& model, FakeMediaPlayer& player) {
             model.changeRepeatMode(AudioPlayerMode::repeatOne, false);
             emit player.playedToEnd();
         }},
    };
    qsizetype expected = 0;
    for (const Way& way : ways) {
        FakeMediaPlayer* player = open(songs(2), 0);
        listen(player, 3);
        way.leave(vm, *player);
        // Lets the item that replaced the song play, so the next iteration starts from a playing
        // engine.
        answerAndPlay();
        ++expected;
        EXPECT_EQ(historyReportsOnceSettled(expected).size(), expected) << way.name;
        // Repeat is turned off and the engine stopped. The song just started has not been heard,
        // so this stop adds no report.
        vm.changeRepeatMode(AudioPlayerMode(), false);
        vm.player().stop();
    }
}

TEST_F(MusicPlayerVMTest, ReportsNothingForASongSkippedUnheardOrALiveStream) {
    // The live first song is heard for 5 seconds and c1 is skipped without any listening, so
    // neither produces a report.
    open({song("live", QStringLiteral("LM")), song("c1"), song("c2")}, 0);
    listen(players->last(), 5);
    vm.play(1);
    answerAndPlay();
    vm.play(2);
    answerAndPlay();
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_TRUE(historyReports().isEmpty());
}

TEST_F(MusicPlayerVMTest, SendsTheLiveHistoryOfALiveStreamAfterTheRandomDelay) {
    SongDataModel live = song("live", QStringLiteral("lm"));
    live.contentType = QStringLiteral("pdsh7");
    // The draw is set before this model is built. With 0.5, the live history request is still
    // absent at 2.9 seconds and present by 3.1.
    randomDraw = 0.5;
    MusicPlayerVM model{screen, environment()};
    model.setItems({live, song("bare", QStringLiteral("LM"))}, 0);
    model.play(0);

    clock->advance(std::chrono::milliseconds(2900));
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_TRUE(provider.requestsTo("/api/v5/ClientActivity/Livepodcasthistory").empty());
    clock->advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(
        waitUntil([&] { return !provider.requestsTo("/api/v5/ClientActivity/Livepodcasthistory").empty(); }));
    const QJsonObject body =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(onlyRequestTo("/api/v5/ClientActivity/Livepodcasthistory").body))
            .object();
    // The content type goes out upper-cased: "pdsh7" becomes "PDSH7".
    EXPECT_EQ(body[u"Type"].toString(), QStringLiteral("PD"));
    EXPECT_EQ(body[u"ContentId"].toString(), QStringLiteral("live"));
    EXPECT_EQ(body[u"ContentType"].toString(), QStringLiteral("PDSH7"));

    // Without a show code nothing goes out.
    model.play(1);
    clock->advance(std::chrono::seconds(6));
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo("/api/v5/ClientActivity/Livepodcasthistory").size(), 1u);
}

// After the first tick, seven ticks with the engine's time unchanged trigger a second address
// request. Once the time moves, three more seconds ask for nothing, and a live item asks for
// nothing over ten seconds.
TEST_F(MusicPlayerVMTest, AsksForAFreshAddressAfterSevenStandingTicksButNotForALiveStream) {
    FakeMediaPlayer* player = open(songs(1));
    clock->advance(std::chrono::seconds(1));  // the first tick only notes the time
    clock->advance(std::chrono::seconds(6));
    EXPECT_EQ(streams->requests.size(), 1u);
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(streams->requests.size(), 2u);
    player->time = 1;
    clock->advance(std::chrono::seconds(3));
    EXPECT_EQ(streams->requests.size(), 2u);
    vm.player().stop();

    MusicPlayerVM live{screen, environment()};
    live.setItems({song("live", QStringLiteral("LM"))}, 0);
    live.play(0);
    answerAndPlay();
    const std::size_t asked = streams->requests.size();
    clock->advance(std::chrono::seconds(10));
    EXPECT_EQ(streams->requests.size(), asked);
}

// A live item still buffering is restarted at exactly 6 seconds: nothing happens at 5.9, and one
// new request is made at 6.0.
TEST_F(MusicPlayerVMTest, RestartsABufferingLiveStreamOnceAfterSixSeconds) {
    vm.setItems({song("live", QStringLiteral("LM"))}, 0);
    vm.play(0);
    streams->answerLast(QStringLiteral("http://127.0.0.1:9/live.mp3"));
    ASSERT_EQ(vm.player().state(), AudioPlayerState::buffering);
    const std::size_t asked = streams->requests.size();

    clock->advance(std::chrono::milliseconds(5900));
    EXPECT_EQ(streams->requests.size(), asked);
    clock->advance(std::chrono::milliseconds(100));
    EXPECT_EQ(streams->requests.size(), asked + 1);
}

TEST_F(MusicPlayerVMTest, RetriesAFailedOrdinarySongWithAFreshAddressOnce) {
    FakeMediaPlayer* player = open(songs(1));
    // The first failure of an ordinary song asks for a fresh address, which is the second request.
    emit player->failed(platform::MediaError{QStringLiteral("gone")});
    EXPECT_EQ(streams->requests.size(), 2u);

    // The fresh address fails before it plays: the screen hears it, and no retry follows.
    streams->answerLast(QStringLiteral("http://127.0.0.1:9/c0.mp3"));
    FakeMediaPlayer* fresh = players->last();
    ASSERT_NE(fresh, player);
    screen.calls.clear();
    emit fresh->failed(platform::MediaError{QStringLiteral("gone again")});
    // Only the failed state reaches the screen, and the request count stays at two.
    EXPECT_EQ(screen.calls, QStringList{stateCall(AudioPlayerState::Case::failed)});
    EXPECT_EQ(streams->requests.size(), 2u);
}

}  // namespace
}  // namespace varnoli::test
