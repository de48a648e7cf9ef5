/*
 * Tests the clock-driven event producers and the network producer on a hand-advanced
 * ManualScheduler and a fake reachability monitor. Each producer reports to a listener as short
 * strings, and starting or stopping it arms or cancels its timers. The counts follow from a
 * 10-second tick for retry and seek and from fixed quiet periods for quality.
 */
#include "audio/NetworkEventProducer.h"
#include "audio/QualityAdjustmentEventProducer.h"
#include "audio/RetryEventProducer.h"
#include "audio/SeekEventProducer.h"

#include "fakes/FakePlatform.h"
#include "fakes/ManualScheduler.h"
#include "fakes/RecordingListener.h"

#include <gtest/gtest.h>

namespace varnoli::test {
namespace {

using namespace std::chrono_literals;
using Connection = platform::Reachability::Connection;

class TimerProducerTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    RecordingListener listener;
};

TEST_F(TimerProducerTest, RetryTicksNineTimesThenGivesUp) {
    RetryEventProducer retry(clock);
    retry.eventListener = &listener;
    retry.startProducingEvents();
    clock->advance(99s);
    // Ticks fall at 10 s, 20 s and so on up to 90 s, so 99 s gives nine "retryAvailable" events.
    EXPECT_EQ(listener.events.size(), 9);
    EXPECT_EQ(listener.events.filter("retryAvailable").size(), 9);
    clock->advance(1s);
    // The tenth tick, at 100 s, reports failure instead, and nothing further is ever scheduled.
    EXPECT_EQ(listener.events.last(), QStringLiteral("retryFailed"));
    clock->advance(1000s);
    EXPECT_EQ(listener.events.size(), 10);
    EXPECT_EQ(clock->pendingCount(), 0);
}

TEST_F(TimerProducerTest, RetryRestartsItsCountAndStaysStoppedWhenStoppedByItsListener) {
    RetryEventProducer retry(clock);
    retry.eventListener = &listener;
    retry.startProducingEvents();
    clock->advance(40s);
    retry.stopProducingEvents();
    EXPECT_EQ(retry.retryCount(), 4);
    retry.startProducingEvents();
    // Restarting sets the retry count back to zero.
    EXPECT_EQ(retry.retryCount(), 0);
    clock->advance(10s);
    EXPECT_EQ(retry.retryCount(), 1);

    // A listener that stops the producer while it handles a tick hears no more.
    struct Stopper final : EventListener {
        void onEvent(const Event&, EventProducer& producer) override {
            ++heard;
            producer.stopProducingEvents();
        }
        int heard = 0;
    } stopper;
    retry.eventListener = &stopper;
    clock->advance(100s);
    // Stopping from inside the handler cancels the pending tick, so the later 100 s bring only one
    // event.
    EXPECT_EQ(stopper.heard, 1);
    EXPECT_EQ(clock->pendingCount(), 0);
}

TEST_F(TimerProducerTest, QualityGoesDownAtTheFifthInterruptionAndUpAfterAQuietPeriod) {
    QualityAdjustmentEventProducer quality(clock);
    quality.eventListener = &listener;

    quality.setInterruptionCount(7);  // while stopped: no event
    quality.startProducingEvents();
    // A count set while stopped raises no event, and starting clears it.
    EXPECT_EQ(quality.interruptionCount(), 0);
    EXPECT_TRUE(listener.events.isEmpty());

    clock->advance(300s);
    for (int i = 0; i < 5; ++i) {
        quality.setInterruptionCount(quality.interruptionCount() + 1);
    }
    // The fifth interruption triggers the drop at once and resets the count to zero.
    EXPECT_EQ(listener.events, QStringList{"goDown"});
    EXPECT_EQ(quality.interruptionCount(), 0);

    // A fresh period began at the drop: one interruption in it, so no event at its end.
    quality.setInterruptionCount(1);
    clock->advance(600s);
    EXPECT_EQ(listener.events, QStringList{"goDown"});
    clock->advance(600s);
    // The period holding one interruption ends without an event. Only the next, quiet period ends
    // with "goUp".
    EXPECT_EQ(listener.events, (QStringList{"goDown", "goUp"}));
}

TEST_F(TimerProducerTest, SeekTicksInTheDirectionOfTheMoment) {
    SeekEventProducer seek(clock);
    seek.eventListener = &listener;
    seek.isBackward = true;
    seek.startProducingEvents();
    clock->advance(20s);
    seek.isBackward = false;
    seek.startProducingEvents();
    clock->advance(10s);
    seek.stopProducingEvents();
    clock->advance(50s);
    // Two backward ticks in 20 s. Starting again while running picks up the new direction for the
    // next tick, and after the stop nothing more arrives.
    EXPECT_EQ(listener.events, (QStringList{"seekBackward", "seekBackward", "seekForward"}));
}

class NetworkProducerTest : public TimerProducerTest {
protected:
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
};

TEST_F(NetworkProducerTest, TranslatesChangesOfTheConnection) {
    NetworkEventProducer network(reachability, clock);
    std::optional<bool> lossDateDuringRetrieval;
    struct Watcher final : EventListener {
        void onEvent(const Event& event, EventProducer&) override {
            events << RecordingListener::describe(event);
            if (std::get<NetworkEvent>(event) == NetworkEvent::connectionRetrieved) {
                *lossDateSeen = producer->connectionLossDate().has_value();
            }
        }
        QStringList events;
        NetworkEventProducer* producer;
        std::optional<bool>* lossDateSeen;
    } watcher;
    watcher.producer = &network;
    watcher.lossDateSeen = &lossDateDuringRetrieval;
    network.eventListener = &watcher;
    network.startProducingEvents();
    EXPECT_TRUE(reachability->notifying);

    reachability->change(Connection::cellular);
    // The repeated cellular change adds no second "networkChanged".
    reachability->change(Connection::cellular);
    clock->advance(5s);
    reachability->change(Connection::unavailable);
    // The loss date is the clock's time when the connection went.
    EXPECT_EQ(network.connectionLossDate(), clock->now());
    reachability->change(Connection::wifi);
    // The loss date is still set while the listener handles the retrieval, and it is cleared only
    // afterwards.
    EXPECT_EQ(lossDateDuringRetrieval, true);
    EXPECT_FALSE(network.connectionLossDate());
    EXPECT_EQ(watcher.events, (QStringList{"networkChanged", "connectionLost", "connectionRetrieved"}));

    network.stopProducingEvents();
    // Stopping turns off the monitor's notifications, so the later change is not reported.
    EXPECT_FALSE(reachability->notifying);
    reachability->change(Connection::unavailable);
    EXPECT_EQ(watcher.events.size(), 3);
}

TEST_F(NetworkProducerTest, StartingOfflineHoldsALossDate) {
    reachability->current = Connection::unavailable;
    NetworkEventProducer network(reachability, clock);
    network.eventListener = &listener;
    // Building the producer while offline already records a loss date.
    EXPECT_TRUE(network.connectionLossDate());
    network.startProducingEvents();
    reachability->change(Connection::unspecified);
    // Any connection other than unavailable, even unspecified, counts as retrieved.
    EXPECT_EQ(listener.events, QStringList{"connectionRetrieved"});
}

TEST_F(NetworkProducerTest, OnlyItsOwnMonitorCounts) {
    NetworkEventProducer network(reachability, clock);
    network.eventListener = &listener;
    network.startProducingEvents();
    FakeReachability other;
    reachability->current = Connection::unavailable;
    // A change on another monitor is ignored even though the watched one now reads unavailable.
    other.change(Connection::unavailable);
    EXPECT_TRUE(listener.events.isEmpty());
}

}  // namespace
}  // namespace varnoli::test
