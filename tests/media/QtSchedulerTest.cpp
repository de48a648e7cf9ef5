#include "platform/media/qt/QtScheduler.h"

#include "WaitUntil.h"

#include <gtest/gtest.h>

namespace varnoli::platform {
namespace {

using namespace std::chrono_literals;

TEST(QtScheduler, RunsOnceUnlessCancelled) {
    QtScheduler scheduler;
    int ran = 0;
    int cancelledRan = 0;
    // Started by the first run with the same delay, the check falls due after
    // a repeat of that timer and after the cancelled one would have run.
    std::unique_ptr<ScheduledWork> check;
    bool checked = false;
    auto kept = scheduler.scheduleOnce(10ms, [&] {
        ++ran;
        if (!check) {
            check = scheduler.scheduleOnce(10ms, [&] { checked = true; });
        }
    });
    auto cancelled = scheduler.scheduleOnce(10ms, [&] { ++cancelledRan; });
    cancelled.reset();
    ASSERT_TRUE(test::waitUntil([&] { return checked; }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(cancelledRan, 0);
}

TEST(QtScheduler, WorkMayReplaceItsOwnTimer) {
    QtScheduler scheduler;
    std::unique_ptr<ScheduledWork> timer;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        timer = ticks < 3 ? scheduler.scheduleOnce(1ms, tick) : nullptr;
    };
    timer = scheduler.scheduleOnce(1ms, tick);
    ASSERT_TRUE(test::waitUntil([&] { return ticks == 3; }));
    EXPECT_FALSE(timer);
}

}  // namespace
}  // namespace varnoli::platform
