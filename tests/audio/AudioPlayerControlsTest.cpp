/*
 * Tests the audio engine's transport controls through the AudioEngineTest fixture. Its fakes
 * record session calls, now-playing info and stream requests, and it provides a clock that moves
 * only when advanced. remote() builds an event of type RemoteControl, so a test can also show that
 * another event type is ignored. Tests start playback with startPlaying, or with play followed by
 * answerStream, which returns the fake player for the answered stream. They then read that
 * player's rate, seeks and time to see what the engine did. Advancing the clock drives the retry
 * and seeking timers without real waiting.
 */
#include "EngineFixture.h"

namespace varnoli::test {
namespace {

using namespace std::chrono_literals;
using Subtype = ui::Event::Subtype;

ui::Event remote(Subtype subtype) {
    return {ui::Event::Type::RemoteControl, subtype};
}

TEST_F(AudioEngineTest, StopOnAStoppedEngineStillReleasesTheSession) {
    // Stale info is seeded to show that even a stopped engine clears now-playing. The session
    // still receives its category and inactive calls, and the delegate hears nothing.
    nowPlaying->info = platform::NowPlayingInfo{};
    engine->stop();
    EXPECT_EQ(session->calls, (QStringList{"category", "inactive"}));
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_FALSE(nowPlaying->info);
}

TEST_F(AudioEngineTest, StopSilencesAndForgetsEverything) {
    FakeMediaPlayer* playing = startPlaying(songs(2));
    // The QPointer becomes null when the fake player is deleted, which shows stop destroys it.
    const QPointer<FakeMediaPlayer> watched(playing);
    engine->stop();
    EXPECT_FALSE(watched);  // released
    EXPECT_FALSE(engine->currentItem());
    EXPECT_FALSE(engine->queue());
    EXPECT_EQ(engine->state(), AudioPlayerState::stopped);
    EXPECT_FALSE(nowPlaying->info);
    EXPECT_EQ(session->calls.last(), QStringLiteral("inactive"));
}

TEST_F(AudioEngineTest, PauseAndResume) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    engine->pause();
    // Pausing sets the player's rate to 0, and resuming sets it back to 1.
    EXPECT_EQ(made->rateValue, 0.0f);
    EXPECT_EQ(engine->state(), AudioPlayerState::paused);
    engine->resume();
    EXPECT_EQ(made->rateValue, 1.0f);
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
}

TEST_F(AudioEngineTest, ResumeWithNothingLoadedDoesNotClaimToPlay) {
    engine->resume();
    EXPECT_EQ(engine->state(), AudioPlayerState::stopped);

    engine->play(songs(1), 0);
    streams->answerLast(std::nullopt, QStringLiteral("no"));
    engine->resume();
    // After a failed stream answer, resume leaves the engine in a failed state rather than
    // claiming to play.
    EXPECT_TRUE(engine->state().isFailed());
}

TEST_F(AudioEngineTest, ResumeWhileBufferingKeepsBufferingAndRetriesAfterAWhile) {
    engine->play(songs(1), 0);
    FakeMediaPlayer* made = answerStream();
    made->rateValue = 0;
    // The player has not reported readyToPlay yet. Resume raises the rate to 1, but the state
    // stays buffering.
    engine->resume();
    EXPECT_EQ(engine->state(), AudioPlayerState::buffering);
    EXPECT_EQ(made->rateValue, 1.0f);

    clock->advance(10s);  // still not ready: the item is loaded again
    // Still buffering after 10 s, so a second stream request goes out. Once the new player is
    // ready, another 100 s bring no third request.
    EXPECT_EQ(streams->requests.size(), 2u);
    emit answerStream()->readyToPlay();
    clock->advance(100s);  // ready: no more retries
    EXPECT_EQ(streams->requests.size(), 2u);
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
}

TEST_F(AudioEngineTest, TheRetryLimitFailsTheEngine) {
    // With no connection, the retries after resume run out within 100 s, and the engine fails with
    // the retry-limit error.
    reachability->current = platform::Reachability::Connection::unavailable;
    engine->play(songs(1), 0);
    answerStream();
    engine->resume();
    clock->advance(100s);
    EXPECT_EQ(engine->state(), AudioPlayerState::failed(AudioPlayerError::maximumRetryCountHit()));
}

TEST_F(AudioEngineTest, ToggleActsOnlyWhilePlayingOrPaused) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    engine->remoteControlReceived(remote(Subtype::RemoteControlTogglePlayPause));
    EXPECT_EQ(engine->state(), AudioPlayerState::paused);
    engine->remoteControlReceived(remote(Subtype::RemoteControlTogglePlayPause));
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);

    // bufferEmpty moves the engine to buffering, where a toggle changes nothing.
    emit made->bufferEmpty();
    engine->remoteControlReceived(remote(Subtype::RemoteControlTogglePlayPause));
    EXPECT_EQ(engine->state(), AudioPlayerState::buffering);
}

TEST_F(AudioEngineTest, RemoteCommandsAndTheirTypes) {
    startPlaying(songs(2));
    // A pause subtype carried by a Touches event is ignored: only RemoteControl events act.
    engine->remoteControlReceived({ui::Event::Type::Touches, Subtype::RemoteControlPause});
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);

    // The command handler registered with now-playing acts the same as a remote event.
    nowPlaying->handler(platform::RemoteCommand::pause);
    EXPECT_EQ(engine->state(), AudioPlayerState::paused);
    engine->remoteControlReceived(remote(Subtype::RemoteControlPlay));
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);

    engine->remoteControlReceived(remote(Subtype::RemoteControlNextTrack));
    // Next moves to c1. At the last item, a further next keeps c1 and keeps playing.
    EXPECT_EQ(engine->currentItem()->contentId, QStringLiteral("c1"));
    emit answerStream()->readyToPlay();
    engine->remoteControlReceived(remote(Subtype::RemoteControlNextTrack));  // at the end: nothing
    EXPECT_EQ(engine->currentItem()->contentId, QStringLiteral("c1"));
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);

    engine->remoteControlReceived(remote(Subtype::RemoteControlStop));
    EXPECT_EQ(engine->state(), AudioPlayerState::stopped);
}

TEST_F(AudioEngineTest, PreviousFirstRestartsTheCurrentItemThenSeeksToItsStart) {
    startPlaying(songs(2));
    engine->remoteControlReceived(remote(Subtype::RemoteControlPreviousTrack));
    EXPECT_EQ(engine->currentItem()->contentId, QStringLiteral("c0"));
    // The first previous restarts c0 with a second stream request. The delegate still shows a
    // single "will c0" call.
    EXPECT_EQ(streams->requests.size(), 2u);
    FakeMediaPlayer* again = answerStream();
    EXPECT_EQ(delegate.callsStartingWith("will c0").size(), 1);  // the same item object

    engine->previous();
    // Once the restarted player exists, previous only seeks it to 0 and requests no new stream.
    EXPECT_EQ(streams->requests.size(), 2u);
    EXPECT_EQ(again->seeks, std::vector<double>{0});
}

TEST_F(AudioEngineTest, RateSeekingMultipliesAndRestoresTheRate) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    engine->pause();
    engine->remoteControlReceived(remote(Subtype::RemoteControlBeginSeekingBackward));
    // While paused, seeking backward sets the engine's rate to -2 but leaves the player at 0.
    // Ending the seek restores 1.
    EXPECT_EQ(engine->rate(), -2.0f);
    EXPECT_EQ(made->rateValue, 0.0f);
    engine->remoteControlReceived(remote(Subtype::RemoteControlEndSeekingBackward));
    EXPECT_EQ(engine->rate(), 1.0f);

    engine->resume();
    engine->remoteControlReceived(remote(Subtype::RemoteControlBeginSeekingForward));
    // While playing, seeking forward sets both the player's rate and the now-playing rate to 2.
    // Ending the seek restores 1.
    EXPECT_EQ(made->rateValue, 2.0f);
    EXPECT_EQ(nowPlaying->info->playbackRate, 2.0f);
    engine->remoteControlReceived(remote(Subtype::RemoteControlEndSeekingForward));
    EXPECT_EQ(made->rateValue, 1.0f);
}

TEST_F(AudioEngineTest, TimeSeekingStepsThePositionWhileHeld) {
    engine->seekingBehavior = SeekingChangeTime{.every = 1, .delta = 15};
    FakeMediaPlayer* made = startPlaying(songs(1));
    made->time = 100;
    engine->beginSeeking(true);
    clock->advance(10s);
    made->time = 85;
    engine->beginSeeking(false);
    clock->advance(10s);
    engine->endSeeking(false);
    clock->advance(60s);
    // Only these two seeks are recorded, so the 60 s after endSeeking add none.
    EXPECT_EQ(made->seeks, (std::vector<double>{85, 100}));
}

TEST_F(AudioEngineTest, SeekMovesThePlayerButNeverToANonFiniteTime) {
    FakeMediaPlayer* made = startPlaying(songs(1));
    made->time = 64;
    engine->seek(64);
    EXPECT_EQ(made->seeks, std::vector<double>{64});
    EXPECT_EQ(nowPlaying->info->elapsedPlaybackTime, 64);
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        engine->seek(bad);
    }
    // NaN and infinity are both rejected, leaving the single seek to 64.
    EXPECT_EQ(made->seeks.size(), 1u);
}

TEST_F(AudioEngineTest, NowPlayingShowsTheItemAndOmitsAnUnknownDuration) {
    const auto items = songs(1);
    items[0]->setAlbum(QStringLiteral("Harbour"));
    FakeMediaPlayer* made = startPlaying(items);
    made->time = 3;
    made->length = std::nullopt;  // a live stream
    engine->updateNowPlayingInfoCenter();
    ASSERT_TRUE(nowPlaying->info);
    EXPECT_EQ(nowPlaying->info->title, QStringLiteral("Title c0"));
    EXPECT_EQ(nowPlaying->info->albumTitle, QStringLiteral("Harbour"));
    // An unknown length leaves playbackDuration unset.
    EXPECT_FALSE(nowPlaying->info->playbackDuration);
    EXPECT_EQ(nowPlaying->info->elapsedPlaybackTime, 3);
    EXPECT_EQ(nowPlaying->info->playbackRate, 1.0f);

    // An infinite length is treated as unknown as well.
    made->length = std::numeric_limits<double>::infinity();
    engine->updateNowPlayingInfoCenter();
    EXPECT_FALSE(nowPlaying->info->playbackDuration);

    items[0]->setTitle(QStringLiteral("Renamed"));
    // Renaming the item updates now-playing without another explicit update call.
    EXPECT_EQ(nowPlaying->info->title, QStringLiteral("Renamed"));
}

}  // namespace
}  // namespace varnoli::test
