/*
 * Tests three audio helpers: PlayerEventProducer, which turns a fake media player's signals and
 * audio-session notifications into listener events; AudioItemEventProducer, which reports metadata
 * changes of one watched item; and BackgroundHandler, which counts nested background-task
 * requests. Events are read back as short strings from a RecordingListener, in the order they
 * arrived. The producers only emit between startProducingEvents and stopProducingEvents, and they
 * need a player or item set first.
 */
#include "audio/AudioItem.h"
#include "audio/AudioItemEventProducer.h"
#include "audio/BackgroundHandler.h"
#include "audio/PlayerEventProducer.h"
#include "platform/MainQueue.h"

#include "WaitUntil.h"
#include "fakes/FakeMediaPlayer.h"
#include "fakes/FakePlatform.h"
#include "fakes/RecordingListener.h"

#include <gtest/gtest.h>

#include <thread>

namespace varnoli::test {
namespace {

using platform::AudioSession;

class PlayerEventProducerTest : public ::testing::Test {
protected:
    // The listener is wired in here, so every test hears events unless it replaces eventListener
    // itself.
    PlayerEventProducerTest() { producer.eventListener = &listener; }

    // The source URL is not empty; the test without a source clears it before setting the player.
    std::shared_ptr<FakeMediaPlayer> player =
        std::make_shared<FakeMediaPlayer>(QUrl("http://cdn.test/a.mp3"));
    RecordingListener listener;
    PlayerEventProducer producer;
};

TEST_F(PlayerEventProducerTest, TranslatesThePlayersSignals) {
    producer.setPlayer(player);
    producer.startProducingEvents();
    player->length = 200;
    player->tags = {{platform::MediaMetadataItem::Key::title, QStringLiteral("T")}};
    player->loaded = std::pair{10.0, 40.0};

    emit player->durationChanged();
    emit player->bufferEmpty();
    emit player->likelyToKeepUp();
    emit player->readyToPlay();
    emit player->failed({QStringLiteral("decoder broke")});
    emit player->loadedRangesChanged();
    emit player->timedMetadata({});
    emit player->timedMetadata(player->tags);
    emit player->ticked(1.5);
    emit player->playedToEnd();

    // The first two events come from the duration change alone: the length plus the player's tag
    // count. likelyToKeepUp and readyToPlay both read "ready", and the two timed-metadata signals
    // yield a single "metadata 1".
    EXPECT_EQ(listener.events,
              (QStringList{"duration 200", "metadata 1", "buffering", "ready", "ready",
                           "failed decoder broke", "range 10-40", "metadata 1", "progress 1.5", "ended"}));
}

// Once the source is cleared, duration, ready and end signals are dropped and only ticks still
// reach the listener.
TEST_F(PlayerEventProducerTest, PlayerWithoutSourceOnlyKeepsTheClock) {
    player->source = QUrl();
    producer.setPlayer(player);
    producer.startProducingEvents();
    emit player->durationChanged();
    emit player->readyToPlay();
    emit player->playedToEnd();
    emit player->ticked(2);
    EXPECT_EQ(listener.events, QStringList{"progress 2"});
}

TEST_F(PlayerEventProducerTest, StartsAndStopsOnceAndNeedsAPlayer) {
    // With no player set, starting does nothing, and the producer does not report itself as
    // listening.
    producer.startProducingEvents();
    EXPECT_FALSE(producer.isListening());

    producer.setPlayer(player);
    producer.stopProducingEvents();
    producer.startProducingEvents();
    producer.startProducingEvents();
    emit player->readyToPlay();
    // Two starts in a row still give one event per signal, so observations are not doubled.
    EXPECT_EQ(listener.events.size(), 1);

    producer.stopProducingEvents();
    producer.stopProducingEvents();
    emit player->readyToPlay();
    FakeAudioSession::post(AudioSession::routeChangeNotification);
    // After the stops, neither player signals nor session notifications arrive, and a second stop
    // is harmless.
    EXPECT_EQ(listener.events.size(), 1);
}

TEST_F(PlayerEventProducerTest, ANewPlayerReplacesTheOldOnesObservations) {
    producer.setPlayer(player);
    producer.startProducingEvents();
    auto next = std::make_shared<FakeMediaPlayer>(QUrl("http://cdn.test/b.mp3"));
    producer.setPlayer(next);
    // Setting a new player ends listening, so it has to be started again.
    EXPECT_FALSE(producer.isListening());
    producer.startProducingEvents();

    emit player->readyToPlay();
    FakeAudioSession::post(AudioSession::routeChangeNotification);
    emit next->playedToEnd();
    // The old player's signal is ignored, while the session notification and the new player's end
    // are both heard.
    EXPECT_EQ(listener.events, (QStringList{"routeChanged", "ended"}));
}

TEST_F(PlayerEventProducerTest, TheEndIsHeardAfterTheSourceIsReplaced) {
    producer.setPlayer(player);
    producer.startProducingEvents();
    // Swapping the source on the same player object keeps its end-of-play observation alive.
    player->replaceSource(QUrl("http://cdn.test/a-low.mp3"));
    emit player->playedToEnd();
    EXPECT_EQ(listener.events, QStringList{"ended"});
}

TEST_F(PlayerEventProducerTest, AudioSessionNotifications) {
    producer.setPlayer(player);
    producer.startProducingEvents();
    auto& center = platform::NotificationCenter::shared();

    FakeAudioSession::postInterruptionBegan();
    FakeAudioSession::postInterruptionEnded(true);
    FakeAudioSession::postInterruptionEnded(false);
    center.post(AudioSession::interruptionNotification);  // no type
    center.post(AudioSession::interruptionNotification, {}, {{AudioSession::interruptionTypeKey, 7}});
    center.post(AudioSession::interruptionNotification, {},
                {{AudioSession::interruptionTypeKey, 0}});  // no options
    FakeAudioSession::post(AudioSession::routeChangeNotification);
    FakeAudioSession::post(AudioSession::mediaServicesWereLostNotification);
    FakeAudioSession::post(AudioSession::mediaServicesWereResetNotification);

    // Of the nine posts, the three interruption notifications without a type, with type 7, or with
    // type 0 and no options give no event. Lost and reset media services both read
    // "sessionMessedUp".
    EXPECT_EQ(listener.events,
              (QStringList{"interruptionBegan", "interruptionEnded resume", "interruptionEnded stay",
                           "routeChanged", "sessionMessedUp", "sessionMessedUp"}));
}

TEST_F(PlayerEventProducerTest, EventsFromAnotherThreadArriveOnTheGuiThread) {
    producer.setPlayer(player);
    producer.startProducingEvents();
    bool onGuiThread = false;
    struct ThreadCheck final : EventListener {
        // The flag is overwritten on each event, so it shows whether the latest delivery ran on
        // the main queue.
        void onEvent(const Event&, EventProducer&) override { *seen = platform::MainQueue::isCurrent(); }
        bool* seen;
    } check;
    check.seen = &onGuiThread;
    producer.eventListener = &check;

    // The post comes from a worker thread that is joined at once. Because waitUntil must then see
    // the flag set, the event is queued to the GUI thread and not delivered on the poster's
    // thread.
    std::thread([] { FakeAudioSession::post(AudioSession::routeChangeNotification); }).join();
    ASSERT_TRUE(waitUntil([&] { return onGuiThread; }));
}

TEST_F(PlayerEventProducerTest, WithoutAListenerNothingIsDelivered) {
    producer.eventListener = {};
    producer.setPlayer(player);
    producer.startProducingEvents();
    emit player->readyToPlay();
    // A null listener does not stop the producer from listening; events are just dropped.
    EXPECT_TRUE(producer.isListening());
    EXPECT_TRUE(listener.events.isEmpty());
}

TEST(AudioItemEventProducer, ReportsTheSixDescriptionsOfTheWatchedItem) {
    RecordingListener listener;
    AudioItemEventProducer producer;
    producer.eventListener = &listener;
    producer.startProducingEvents();
    // Starting before any item is set does not listen.
    EXPECT_FALSE(producer.isListening());

    auto item = AudioItem::create(QUrl("http://cdn.test/a.mp3"), std::nullopt, std::nullopt);
    auto other = AudioItem::create(QUrl("http://cdn.test/b.mp3"), std::nullopt, std::nullopt);
    producer.setItem(other);
    producer.startProducingEvents();
    producer.setItem(item);
    producer.startProducingEvents();

    // Only the last item set is watched: the earlier one's title change and a contentId change on
    // the watched item give no event.
    other->setTitle(QStringLiteral("not watched"));
    item->setArtist(QStringLiteral("a"));
    item->setTitle(QStringLiteral("t"));
    item->setAlbum(QStringLiteral("al"));
    item->setTrackCount(9);
    item->setTrackNumber(2);
    item->setArtworkImage(QImage(4, 4, QImage::Format_RGB32));
    item->contentId = QStringLiteral("not observed");
    EXPECT_EQ(listener.events,
              (QStringList{"artist", "title", "album", "trackCount", "trackNumber", "artwork"}));
}

TEST(BackgroundHandler, HoldsOneTaskForNestedRequests) {
    auto tasks = std::make_shared<FakeBackgroundTasks>();
    BackgroundHandler handler(tasks);

    // Ending with a zero count returns false and leaves the counter at zero.
    EXPECT_FALSE(handler.endBackgroundTask());
    EXPECT_EQ(handler.counter(), 0);
    EXPECT_TRUE(handler.beginBackgroundTask());
    // Only the first begin of a nesting returns true, and only the last matching end returns true
    // and ends task 1.
    EXPECT_FALSE(handler.beginBackgroundTask());
    EXPECT_FALSE(handler.endBackgroundTask());
    EXPECT_TRUE(tasks->ended.empty());
    EXPECT_TRUE(handler.endBackgroundTask());
    EXPECT_EQ(tasks->ended, std::vector<qint64>{1});
    EXPECT_EQ(tasks->begun, 1);
}

TEST(BackgroundHandler, AnExpiredTaskKeepsTheCount) {
    auto tasks = std::make_shared<FakeBackgroundTasks>();
    BackgroundHandler handler(tasks);
    handler.beginBackgroundTask();
    tasks->expire(1);
    // Expiry drops the task identifier but keeps the count at 1.
    EXPECT_FALSE(handler.taskIdentifier());
    EXPECT_EQ(handler.counter(), 1);

    // The next begin gets task 2 while the count rises to 2, so two ends are needed. Both task ids
    // end up in the ended list.
    EXPECT_TRUE(handler.beginBackgroundTask());  // a new task, the count goes on
    EXPECT_EQ(handler.counter(), 2);
    EXPECT_FALSE(handler.endBackgroundTask());
    EXPECT_TRUE(handler.endBackgroundTask());
    EXPECT_EQ(tasks->ended, (std::vector<qint64>{1, 2}));
}

TEST(BackgroundHandler, AnInvalidTaskIsHeldButNeverEnded) {
    auto tasks = std::make_shared<FakeBackgroundTasks>();
    tasks->grantsInvalid = true;
    BackgroundHandler handler(tasks);
    // An invalid task still counts as held and its end returns true, but the fake records no ended
    // task.
    EXPECT_TRUE(handler.beginBackgroundTask());
    EXPECT_TRUE(handler.taskIdentifier());
    EXPECT_TRUE(handler.endBackgroundTask());
    EXPECT_TRUE(tasks->ended.empty());
}

}  // namespace
}  // namespace varnoli::test
