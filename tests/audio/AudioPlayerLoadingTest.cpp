/*
 * Checks how the engine loads items: the address query it sends to the streaming service, the
 * shortcut when a downloaded file exists, and how the fake player and audio session are set up
 * once the address arrives. It also checks what the delegate hears and in what order. Further
 * tests cover failed and late replies, playing without a connection, retries for a fresh address,
 * reloading, quality changes, a rate kept while paused and the watched duration. In most of them
 * the stream reply decides when a player is made.
 */
#include "EngineFixture.h"

#include "core/PlayerMessageKey.h"

namespace varnoli::test {
namespace {

using Connection = platform::Reachability::Connection;

// Playing an empty list after a playing one stops the engine and drops both the queue and the
// current item.
TEST_F(AudioEngineTest, AnEmptyListStopsAndLeavesNoQueue) {
    startPlaying(songs(2));
    engine->play({}, 0);
    EXPECT_FALSE(engine->queue());
    EXPECT_FALSE(engine->currentItem());
    EXPECT_EQ(engine->state(), AudioPlayerState::stopped);
}

// The start item's URL key and type fields go into the service query, and the download lookup is
// tried first. After the reply the engine buffers at rate 1, volume 1 with stall avoidance on. It
// sets the session category before activating it and tells the delegate: asked, state change, then
// will.
TEST_F(AudioEngineTest, PlaysTheStartItemFromTheAddressTheServiceGives) {
    auto items = songs(3);
    items[1]->contentType = QStringLiteral("PD");
    items[1]->podcastShowCode = QStringLiteral("JG");
    items[1]->trackType = QStringLiteral("LM");
    engine->play(items, 1);

    ASSERT_EQ(streams->requests.size(), 1u);
    const StreamingPathQuery& query = streams->requests[0].query;
    // Taken from song()'s play URL, music/<id>.mp3.
    EXPECT_EQ(query.urlKey, QStringLiteral("music/c1.mp3"));
    EXPECT_EQ(query.contentType, QStringLiteral("PD"));
    EXPECT_EQ(query.podcastShowCode, QStringLiteral("JG"));
    EXPECT_EQ(query.trackType, QStringLiteral("LM"));
    EXPECT_EQ(downloads->lookups, QStringList{"c1"});
    EXPECT_FALSE(player());

    FakeMediaPlayer* made = answerStream();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->source, QUrl(streamUrl("c1")));
    EXPECT_EQ(engine->currentItem(), items[1]);
    EXPECT_EQ(engine->state(), AudioPlayerState::buffering);
    EXPECT_EQ(made->rateValue, 1.0f);
    EXPECT_EQ(made->volume, 1.0f);
    EXPECT_EQ(made->waitsToMinimizeStalling, true);
    EXPECT_EQ(session->calls, (QStringList{"category", "active"}));
    EXPECT_EQ(delegate.calls, (QStringList{"asked c1", "state stopped>buffering", "will c1"}));
    EXPECT_EQ(backgroundTasks->begun, 1);
}

// The delegate refusing c1 makes the engine ask about c2 and play it instead.
TEST_F(AudioEngineTest, ItemsTheDelegateRefusesAreSkipped) {
    delegate.shouldStart = [](const AudioItem& item) { return item.contentId != QStringLiteral("c1"); };
    engine->play(songs(3), 1);
    EXPECT_EQ(engine->currentItem()->contentId, QStringLiteral("c2"));
    EXPECT_EQ(delegate.calls.mid(0, 2), (QStringList{"asked c1", "asked c2"}));
}

// A downloaded file skips the address request and plays at once, going straight from stopped to
// playing.
TEST_F(AudioEngineTest, ADownloadedFilePlaysAtOnceWithoutTheService) {
    downloads->files.insert(QStringLiteral("c0"), QStringLiteral("file:///downloads/c0.mp3"));
    engine->play(songs(1), 0);
    EXPECT_TRUE(streams->requests.empty());
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->source, QUrl(QStringLiteral("file:///downloads/c0.mp3")));
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
    // Playing is reported before the new item is announced.
    EXPECT_EQ(delegate.calls, (QStringList{"asked c0", "state stopped>playing", "will c0"}));
}

// Counts player set-ups: one while the first address is pending and one more after stop. A
// downloaded file adds none, and neither does destroying the engine.
TEST_F(AudioEngineTest, TheNextPlayerIsSetUpWhileTheAddressIsFetchedAndOnceStopped) {
    engine->play(songs(1), 0);
    EXPECT_EQ(players->preparations, 1) << "set up before the answer came";
    answerStream();
    engine->stop();
    EXPECT_EQ(players->preparations, 2);

    downloads->files.insert(QStringLiteral("c0"), QStringLiteral("file:///downloads/c0.mp3"));
    engine->play(songs(1), 0);
    EXPECT_EQ(players->preparations, 2) << "a downloaded file waits for no address";
    engine.reset();
    EXPECT_EQ(players->preparations, 2) << "tearing the engine down sets nothing up";
}

// Each case replays c1 and answers with a path, an error text, or neither. A given error text is
// the reason shown. A missing or unparsable path with no error text falls back to the
// unable-to-get-URL message.
TEST_F(AudioEngineTest, AFailedFetchForTheCurrentItemFailsItWithTheReason) {
    struct Case {
        std::optional<QString> path;
        std::optional<QString> error;
        QString reason;
    };
    const QString unableToPlay = localized(PlayerMessageKey::unableToGetPlayUrl);
    const Case cases[] = {
        {std::nullopt, localized(PlayerMessageKey::sessionInvalid),
         localized(PlayerMessageKey::sessionInvalid)},
        {std::nullopt, localized(PlayerMessageKey::needsPro), localized(PlayerMessageKey::needsPro)},
        {std::nullopt, std::nullopt, unableToPlay},
        {QStringLiteral("not a url"), std::nullopt, unableToPlay},
    };
    startPlaying(songs(2));
    ASSERT_EQ(engine->state(), AudioPlayerState::playing);
    QString before = QStringLiteral("playing");
    for (const Case& c : cases) {
        delegate.calls.clear();
        engine->play(songs(2), 1);
        streams->answerLast(c.path, c.error);
        // Failed states compare by kind only, so an empty foundation error matches any reason; the
        // reason itself is checked next.
        EXPECT_EQ(engine->state(), AudioPlayerState::failed(AudioPlayerError::foundationError({})));
        EXPECT_EQ(engine->state().error()->localizedDescription(), c.reason);
        // Each failure is told, also one that follows a failure.
        EXPECT_EQ(delegate.callsStartingWith(QStringLiteral("state")),
                  QStringList{QStringLiteral("state %1>failed(%2)").arg(before, c.reason)});
        // The next case's state change is expected to start from this failure, giving
        // failed(reason)>failed(next reason).
        before = QStringLiteral("failed(%1)").arg(c.reason);
        EXPECT_FALSE(engine->player());
        // The url error call is expected only when no path came back.
        if (!c.path) {
            EXPECT_TRUE(delegate.calls.contains(QStringLiteral("url error ") + c.reason))
                << qPrintable(c.reason);
        }
    }
    // No case makes a player; only the one from the first playback exists.
    EXPECT_EQ(players->made.size(), 1u);
}

// Requests are numbered in order: 0 for c0, 1 for c1, then 2 for c0 and 3 for c1. The reply to 0
// arrives after the engine moved to c1 and makes no player.
TEST_F(AudioEngineTest, ALateReplyForAnItemLeftBehindIsDropped) {
    const auto items = songs(2);
    engine->play(items, 0);
    engine->play(items, 1);
    streams->answer(0, streamUrl("c0"));
    EXPECT_FALSE(player());
    streams->answer(1, streamUrl("c1"));
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->source, QUrl(streamUrl("c1")));

    // A late failure still reaches the delegate, but the state stays.
    engine->play(items, 0);
    engine->play(items, 1);
    answerStream();
    emit player()->readyToPlay();
    // Request 2, for c0, fails after c1 is already playing.
    streams->answer(2, std::nullopt, QStringLiteral("gone"));
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
    EXPECT_TRUE(delegate.calls.contains(QStringLiteral("url error gone")));
}

// Without a connection the answered address makes no player; the engine waits and keeps buffering
// as the state to return to.
TEST_F(AudioEngineTest, WithoutConnectionAStreamWaitsWithoutAPlayer) {
    reachability->current = Connection::unavailable;
    engine->play(songs(1), 0);
    answerStream();
    EXPECT_EQ(engine->state(), AudioPlayerState::waitingForConnection);
    EXPECT_EQ(engine->stateWhenConnectionLost(), AudioPlayerState::buffering);
    EXPECT_TRUE(players->made.empty());
}

// Two retries in a row send one request. Its answer makes a second player that seeks to the old
// 42.5 s and runs at rate 1, leaving the engine playing. The only will call is the one from the
// start.
TEST_F(AudioEngineTest, RetryFetchesOneFreshAddressAtATimeAndCarriesOn) {
    FakeMediaPlayer* first = startPlaying(songs(2));
    first->time = 42.5;
    streams->requests.clear();

    engine->retryWithFreshURL();
    engine->retryWithFreshURL();
    ASSERT_EQ(streams->requests.size(), 1u);
    EXPECT_EQ(streams->requests[0].query.urlKey, QStringLiteral("music/c0.mp3"));

    streams->answerLast(QStringLiteral("http://cdn.test/c0-fresh.mp3"));
    FakeMediaPlayer* fresh = player();
    ASSERT_EQ(players->made.size(), 2u);
    EXPECT_EQ(fresh->source, QUrl(QStringLiteral("http://cdn.test/c0-fresh.mp3")));
    EXPECT_EQ(fresh->seeks, std::vector<double>{42.5});
    EXPECT_EQ(fresh->rateValue, 1.0f);
    EXPECT_EQ(engine->state(), AudioPlayerState::playing);
    EXPECT_TRUE(delegate.callsStartingWith("will").size() == 1);
}

// Request 0 is the start, 1 a retry that fails, and 2 a second retry the failure allowed. After
// moving to c1 (request 3), the answer to 2 is for the left-behind c0, yet the next retry still
// goes out as request 4 for c1.
TEST_F(AudioEngineTest, ARetryThatFailsOrAnswersForAnotherItemLeavesRetriesOn) {
    const auto items = songs(2);
    startPlaying(items);
    engine->retryWithFreshURL();
    streams->answerLast(std::nullopt, QStringLiteral("no luck"));
    engine->retryWithFreshURL();
    EXPECT_EQ(streams->requests.size(), 3u);

    engine->play(items, 1);  // the retry's item is left behind
    streams->answer(2, QStringLiteral("http://cdn.test/c0-fresh.mp3"));
    engine->retryWithFreshURL();
    EXPECT_EQ(streams->requests.size(), 5u);
    EXPECT_EQ(streams->requests.back().query.urlKey, QStringLiteral("music/c1.mp3"));
}

// Reloading fetches the address again but announces no new item, and the new player seeks back to
// the 12 s reached before.
TEST_F(AudioEngineTest, ReloadingTheSameItemIsNoNewItem) {
    FakeMediaPlayer* first = startPlaying(songs(1));
    first->time = 12;
    engine->pause();
    delegate.calls.clear();

    engine->reloadCurrentItem();
    ASSERT_EQ(streams->requests.size(), 2u);
    FakeMediaPlayer* reloaded = answerStream();
    EXPECT_TRUE(delegate.callsStartingWith("will").isEmpty());
    EXPECT_EQ(reloaded->seeks, std::vector<double>{12});
}

// Items from song() have only a URL key, so no quality change replaces their source and the
// quality stays medium. An item with its own three streams switches to q-low in place, seeks back
// to 30 s, and its end still advances the queue.
TEST_F(AudioEngineTest, QualityChangesOnlyToAStreamOfTheItemsOwn) {
    startPlaying(songs(2));
    engine->changeQuality(AudioQuality::high);  // only the URL key sits under high
    engine->changeQuality(AudioQuality::low);
    EXPECT_TRUE(player()->replacements.empty());
    EXPECT_EQ(engine->currentQuality(), AudioQuality::medium);

    auto item =
        AudioItem::create(QUrl(streamUrl("q-high")), QUrl(streamUrl("q-medium")), QUrl(streamUrl("q-low")));
    item->contentId = QStringLiteral("q");
    item->urlKey = QStringLiteral("music/q.mp3");
    engine->play({item, song("next")}, 0);
    FakeMediaPlayer* made = answerStream();
    emit made->readyToPlay();
    made->time = 30;
    engine->changeQuality(AudioQuality::low);
    EXPECT_EQ(made->replacements, std::vector<QUrl>{QUrl(streamUrl("q-low"))});
    EXPECT_EQ(made->seeks, std::vector<double>{30});
    EXPECT_EQ(engine->currentQuality(), AudioQuality::low);

    // The end of the replaced source still moves the queue on.
    emit made->playedToEnd();
    EXPECT_EQ(engine->currentItem()->contentId, QStringLiteral("next"));
}

// A rate set while paused leaves the paused player at 0 and is applied to the player made for the
// next item.
TEST_F(AudioEngineTest, ARateSetWhilePausedWaitsForTheNextPlayer) {
    FakeMediaPlayer* first = startPlaying(songs(2));
    engine->pause();
    engine->setRate(1.5f);
    EXPECT_EQ(first->rateValue, 0.0f);

    engine->play(songs(2), 1);
    FakeMediaPlayer* next = answerStream();
    EXPECT_EQ(next->rateValue, 1.5f);
}

// Zero before any player exists; afterwards the value comes from the player's watched time.
TEST_F(AudioEngineTest, DurationWatchedComesFromThePlayer) {
    EXPECT_EQ(engine->durationWatched(), 0);
    startPlaying(songs(1))->watched = 42.7;
    EXPECT_DOUBLE_EQ(engine->durationWatched(), 42.7);
}

}  // namespace
}  // namespace varnoli::test
