/*
 * Drives one engine through playback events and checks the state it lands in. A parameterised
 * table gives each row a setup step, then one event, then the expected state. The setup step moves
 * a freshly started, playing engine into the row's starting state. The expected state is compared
 * as text from describe(), and optionally the last rate set on the fake player is checked too. The
 * other tests follow longer sequences: the queue's end in each mode, connection loss and return
 * with a reload at the saved position, automatic quality changes driven by the fake clock,
 * progress and metadata reports, the preferred-buffer start, and a notification posted from
 * another thread.
 */
#include "EngineFixture.h"

#include "WaitUntil.h"

#include <thread>

namespace varnoli::test {
namespace {

using namespace std::chrono_literals;
using Connection = platform::Reachability::Connection;
using platform::AudioSession;

// One row of the engine's reaction table: from a state, on one event, to a
// state, with the rate the media player was left at.
struct Reaction {
    // Becomes the generated test name, so every row needs a distinct name made only of identifier
    // characters.
    const char* name;
    // Runs on an engine that startPlaying has already left playing, to reach the row's starting
    // state; any rates it sets on the player are cleared before the event.
    std::function<void(AudioEngineTest&, FakeMediaPlayer&)> from;
    std::function<void(AudioEngineTest&, FakeMediaPlayer&)> on;
    // Compared with describe() of the resulting state, so failures are written as
    // failed(description), for example failed(bad data).
    const char* to;
    // When set, the last rate the engine gave the player after the event must equal it; when
    // empty, rates are not checked at all.
    std::optional<float> playerRate;
};

// Lets the test framework print a row by its name instead of dumping its bytes.
void PrintTo(const Reaction& reaction, std::ostream* out) {
    *out << reaction.name;
}

// Re-exports the fixture's members so the free setup functions below can reach them through a
// cast; they are only ever handed an instance of this fixture.
class EngineReactions : public AudioEngineTest, public ::testing::WithParamInterface<Reaction> {
public:
    using AudioEngineTest::engine;
    using AudioEngineTest::reachability;
    using AudioEngineTest::startPlaying;
};

// startPlaying already leaves the engine playing, so nothing is needed.
void playing(AudioEngineTest&, FakeMediaPlayer&) {}
void paused(AudioEngineTest& t, FakeMediaPlayer&) {
    static_cast<EngineReactions&>(t).engine->pause();
}
void buffering(AudioEngineTest&, FakeMediaPlayer& player) {
    emit player.bufferEmpty();
}
// Pausing first means buffering starts from a paused engine; the table expects a later readyToPlay
// to leave it paused at rate 0.
void pausedThenBuffering(AudioEngineTest& t, FakeMediaPlayer& player) {
    paused(t, player);
    emit player.bufferEmpty();
}
void interrupted(AudioEngineTest&, FakeMediaPlayer&) {
    FakeAudioSession::postInterruptionBegan();
}
// Only sets the connection the fake reports, without calling change as the connection-loss rows
// do; the BufferEmptyWithoutConnection row expects the next bufferEmpty to see it and wait for a
// connection.
void offline(AudioEngineTest& t, FakeMediaPlayer&) {
    static_cast<EngineReactions&>(t).reachability->current = Connection::unavailable;
}

TEST_P(EngineReactions, FollowTheTable) {
    const Reaction& row = GetParam();
    FakeMediaPlayer* made = startPlaying(songs(2));
    // Null would mean no stream request was made; the test stops before dereferencing it.
    ASSERT_TRUE(made);
    ASSERT_EQ(engine->state(), AudioPlayerState::playing);
    row.from(*this, *made);
    // Clearing here keeps rates set while starting or by the setup step out of the check, so
    // back() is the rate set in reaction to the event.
    made->rates.clear();
    row.on(*this, *made);
    EXPECT_EQ(describe(engine->state()), QString::fromUtf8(row.to));
    if (row.playerRate) {
        ASSERT_FALSE(made->rates.empty());
        EXPECT_EQ(made->rates.back(), *row.playerRate);
    }
}

// Each row becomes its own named test; the rate is checked only in rows that give one, 1.0 when
// resuming and 0.0 when held paused.
INSTANTIATE_TEST_SUITE_P(
    AudioPlayer, EngineReactions,
    ::testing::Values(
        Reaction{"BufferEmptyWhileConnected",
                 playing,
                 [](auto&, auto& p) { emit p.bufferEmpty(); },
                 "buffering",
                 {}},
        Reaction{"BufferEmptyWithoutConnection",
                 offline,
                 [](auto&, auto& p) { emit p.bufferEmpty(); },
                 "waitingForConnection",
                 {}},
        Reaction{"ReadyAfterBuffering", buffering, [](auto&, auto& p) { emit p.likelyToKeepUp(); }, "playing",
                 1.0f},
        Reaction{"ReadyAfterBufferingWhilePaused", pausedThenBuffering,
                 [](auto&, auto& p) { emit p.readyToPlay(); }, "paused", 0.0f},
        Reaction{"ProgressWhileBuffering", buffering, [](auto&, auto& p) { emit p.ticked(3); }, "playing",
                 1.0f},
        Reaction{"ProgressWhilePaused", paused, [](auto&, auto& p) { emit p.ticked(3); }, "paused", 0.0f},
        Reaction{"ProgressBeforeTheSourceIsReady",
                 buffering,
                 [](auto&, auto& p) {
                     // With the source not ready, the tick does not count as progress, so the
                     // engine stays buffering, unlike the row above.
                     p.ready = false;
                     emit p.ticked(3);
                 },
                 "buffering",
                 {}},
        Reaction{"ItemFailed",
                 playing,
                 [](auto&, auto& p) { emit p.failed({QStringLiteral("bad data")}); },
                 "failed(bad data)",
                 {}},
        Reaction{"InterruptionWhilePlaying", playing,
                 [](auto&, auto&) { FakeAudioSession::postInterruptionBegan(); }, "paused", 0.0f},
        Reaction{"InterruptionEndedAskingToResume", interrupted,
                 [](auto&, auto&) { FakeAudioSession::postInterruptionEnded(true); }, "playing", 1.0f},
        Reaction{"InterruptionEndedWithoutResuming",
                 interrupted,
                 [](auto&, auto&) { FakeAudioSession::postInterruptionEnded(false); },
                 "paused",
                 {}},
        Reaction{"InterruptionEndWithoutABeginning",
                 paused,
                 [](auto&, auto&) { FakeAudioSession::postInterruptionEnded(true); },
                 "paused",
                 {}},
        Reaction{"RouteChangeStoppingTheClock",
                 playing,
                 [](auto&, auto& p) {
                     // The stopped clock is what makes this route change pause; the next row, with
                     // the clock running, stays playing.
                     p.clockStopped = true;
                     FakeAudioSession::post(AudioSession::routeChangeNotification);
                 },
                 "paused",
                 {}},
        Reaction{"RouteChangeKeepingTheClock",
                 playing,
                 [](auto&, auto&) { FakeAudioSession::post(AudioSession::routeChangeNotification); },
                 "playing",
                 {}},
        Reaction{
            "MediaServicesReset",
            playing,
            [](auto&, auto&) { FakeAudioSession::post(AudioSession::mediaServicesWereResetNotification); },
            "stopped",
            {}},
        Reaction{"ConnectionLostWithDataBuffered",
                 playing,
                 [](auto& fixture, auto&) {
                     // With data still buffered, losing the connection does not interrupt
                     // playback.
                     static_cast<EngineReactions&>(fixture).reachability->change(Connection::unavailable);
                 },
                 "playing",
                 {}},
        Reaction{"ConnectionLostWithAnEmptyBuffer",
                 playing,
                 [](auto& fixture, auto& p) {
                     // An empty buffer at the moment of loss sends the engine to wait for a
                     // connection instead.
                     p.bufferIsEmpty = true;
                     static_cast<EngineReactions&>(fixture).reachability->change(Connection::unavailable);
                 },
                 "waitingForConnection",
                 {}}),
    [](const ::testing::TestParamInfo<Reaction>& testInfo) { return std::string(testInfo.param.name); });

// Runs all three modes on one engine, each time restarting at the last of two items so playedToEnd
// shows what follows the end: a stop with no item, a wrap to c0, or c1 again.
TEST_F(AudioEngineTest, TheEndOfAnItemMovesThroughTheQueueByMode) {
    struct Case {
        AudioPlayerMode mode;
        const char* nextAfterLast;  // nothing: the engine stops
    };
    // The empty mode is neither repeat, so the queue just ends.
    const Case cases[] = {
        {AudioPlayerMode{}, nullptr}, {AudioPlayerMode::repeatAll, "c0"}, {AudioPlayerMode::repeatOne, "c1"}};
    for (const Case& c : cases) {
        engine->setMode(c.mode);
        // Index 1 is c1, the last of c0 and c1.
        FakeMediaPlayer* last = startPlaying(songs(2), 1);
        emit last->playedToEnd();
        if (c.nextAfterLast == nullptr) {
            EXPECT_EQ(engine->state(), AudioPlayerState::stopped);
            EXPECT_FALSE(engine->currentItem());
        } else {
            EXPECT_EQ(engine->currentItem()->contentId, QString::fromUtf8(c.nextAfterLast));
        }
    }
    // Repeating one item is a new start of it.
    engine->setMode(AudioPlayerMode::repeatOne);
    FakeMediaPlayer* again = startPlaying(songs(2), 0);
    // Cleared so only calls made by the repeat are checked.
    delegate.calls.clear();
    emit again->playedToEnd();
    answerStream();
    // Exactly one will call, for c0: the repeat announces the item once.
    EXPECT_EQ(delegate.callsStartingWith(QStringLiteral("will")), QStringList{QStringLiteral("will c0")});
    // A new mode reaches the queue of the list that plays.
    engine->setMode(AudioPlayerMode::shuffle);
    EXPECT_EQ(engine->queue()->mode(), AudioPlayerMode::shuffle);
}

// The item is a downloaded file, so an empty buffer without connection leaves it buffering rather
// than waiting, and a later loss notification saves no state to return to.
TEST_F(AudioEngineTest, AStreamedItemWaitsForTheNetworkButALocalFileBuffers) {
    downloads->files.insert(QStringLiteral("c0"), QStringLiteral("file:///downloads/c0.mp3"));
    engine->play(songs(1), 0);
    reachability->current = Connection::unavailable;
    emit player()->bufferEmpty();
    EXPECT_EQ(engine->state(), AudioPlayerState::buffering);

    // Connection events are no concern of a local file.
    reachability->current = Connection::wifi;
    reachability->change(Connection::unavailable);
    // Empty: no state was saved for the connection's return.
    EXPECT_FALSE(engine->stateWhenConnectionLost());
}

// A paused engine that loses and regains its connection gets a second player, held at rate 0 and
// seeked to the saved 95 s. It stays paused after becoming ready and ticking, and the saved state
// is then cleared.
TEST_F(AudioEngineTest, APausedEngineStaysPausedAfterANetworkBlip) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    made->time = 95;
    engine->pause();
    reachability->change(Connection::unavailable);
    EXPECT_EQ(engine->stateWhenConnectionLost(), AudioPlayerState::paused);
    reachability->change(Connection::wifi);

    // Answering the newest request yields the reloaded player.
    FakeMediaPlayer* reloaded = answerStream();
    ASSERT_EQ(players->made.size(), 2u);
    EXPECT_EQ(engine->state(), AudioPlayerState::paused);
    EXPECT_EQ(reloaded->rateValue, 0.0f);
    EXPECT_EQ(reloaded->seeks, std::vector<double>{95});
    emit reloaded->readyToPlay();
    emit reloaded->ticked(95.5);
    EXPECT_EQ(engine->state(), AudioPlayerState::paused);
    EXPECT_FALSE(engine->stateWhenConnectionLost());
}

// A playing engine whose buffer ran dry as the connection went waits for however long, then
// reloads at 61 s with rate 1 and plays once ready.
TEST_F(AudioEngineTest, APlayingStreamThatRanDryResumesAtItsPositionWhenTheNetworkReturns) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    made->time = 61;
    // The empty buffer is what turns the loss into waitingForConnection rather than leaving
    // playback on.
    made->bufferIsEmpty = true;
    emit made->bufferEmpty();
    reachability->change(Connection::unavailable);
    EXPECT_EQ(engine->state(), AudioPlayerState::waitingForConnection);
    clock->advance(3600s);  // however long the loss lasted
    reachability->change(Connection::cellular);

    FakeMediaPlayer* reloaded = answerStream();
    ASSERT_EQ(players->made.size(), 2u);
    EXPECT_EQ(reloaded->seeks, std::vector<double>{61});
    EXPECT_EQ(reloaded->rateValue, 1.0f);
    emit reloaded->readyToPlay();
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
}

// Five rounds of the buffer running dry and recovering replace the source with the low stream
// alone, with no medium step, and 1200 s of fake time later the quality reads high again. With
// automatic adjustment off, the same five rounds leave high in place.
TEST_F(AudioEngineTest, TheFifthInterruptionLowersTheQualityAndAQuietPeriodRaisesIt) {
    // Built with three streams so there is a lower one to switch to; plain songs only have their
    // URL key.
    auto item =
        AudioItem::create(QUrl(streamUrl("q-high")), QUrl(streamUrl("q-medium")), QUrl(streamUrl("q-low")));
    item->contentId = QStringLiteral("q");
    item->urlKey = QStringLiteral("music/q.mp3");
    FakeMediaPlayer* made = startPlaying({item});
    for (int i = 0; i < 5; ++i) {
        emit made->bufferEmpty();
        emit made->likelyToKeepUp();
    }
    EXPECT_EQ(engine->currentQuality(), AudioQuality::low);
    EXPECT_EQ(made->replacements, std::vector<QUrl>{QUrl(streamUrl("q-low"))});

    // Two steps of 600 s, adding up to 1200 s without stalls.
    clock->advance(600s);
    clock->advance(600s);
    EXPECT_EQ(engine->currentQuality(), AudioQuality::high);

    engine->adjustQualityAutomatically = false;
    for (int i = 0; i < 5; ++i) {
        emit made->bufferEmpty();
        emit made->likelyToKeepUp();
    }
    EXPECT_EQ(engine->currentQuality(), AudioQuality::high);
}

// A tick at 50 with the length unknown reports 0 percent; with length 200 it reports 50/200 = 25.
// The 200 s duration is reported once, and the infinite length after it adds no duration call. One
// metadata entry gives a count of 1 and fills the album.
TEST_F(AudioEngineTest, ProgressDurationAndTagsReachTheDelegate) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    delegate.calls.clear();
    emit made->ticked(50);  // duration unknown
    made->length = 200;
    emit made->ticked(50);
    emit made->durationChanged();
    made->length = std::numeric_limits<double>::infinity();
    emit made->durationChanged();
    emit made->timedMetadata({{platform::MediaMetadataItem::Key::albumName, QStringLiteral("Harbour")}});

    EXPECT_EQ(delegate.calls,
              (QStringList{"progress 50 0", "progress 50 25", "duration 200 c0", "metadata c0 1"}));
    EXPECT_EQ(engine->currentItem()->album(), QStringLiteral("Harbour"));
}

// With 20 s preferred, data loaded to 15 s falls short and the engine keeps buffering. Loaded to
// 30 s, 25 s past the position of 5, it starts playing, using the player's immediate start exactly
// once.
TEST_F(AudioEngineTest, WaitingForThePreferredBufferStartsOnceEnoughIsLoaded) {
    engine->bufferingStrategy = AudioPlayerBufferingStrategy::waitForPreferredDuration;
    engine->preferredBufferDurationBeforePlayback = 20;
    engine->play(songs(1), 0);
    FakeMediaPlayer* made = answerStream();
    made->time = 5;
    made->loaded = std::pair{0.0, 15.0};
    emit made->loadedRangesChanged();
    EXPECT_EQ(engine->state(), AudioPlayerState::buffering);
    made->loaded = std::pair{0.0, 30.0};
    emit made->loadedRangesChanged();
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
    EXPECT_EQ(made->immediateStarts, 1);
}

// The change is posted from a worker thread, and the engine reacts on the GUI thread, so the test
// polls with waitUntil rather than checking right after join. It then checks that every delegate
// call was recorded on the main queue.
TEST_F(AudioEngineTest, EventsFromOtherThreadsAreHandledOnTheGuiThread) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    // The empty buffer makes the loss end in waitingForConnection, the state polled for below.
    made->bufferIsEmpty = true;
    reachability->current = Connection::unavailable;
    std::thread([this] {
        platform::NotificationCenter::shared().post(platform::Reachability::changedNotification,
                                                    QVariant::fromValue<QObject*>(reachability.get()));
    }).join();
    ASSERT_TRUE(waitUntil([&] { return engine->state() == AudioPlayerState::waitingForConnection; }));
    EXPECT_TRUE(delegate.allOnGuiThread);
}

}  // namespace
}  // namespace varnoli::test
