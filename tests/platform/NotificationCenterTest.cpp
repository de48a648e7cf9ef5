/*
 * Tests the notification centre and the main queue. Observers register for a name, optionally tied
 * to a QObject context, and get back a token for removal. The tests pin when an observer stops
 * being called or held: once its context is destroyed, once its token is removed, or when another
 * observer removes it in the middle of a post. The centre may also be destroyed before a context
 * it watches. The main-queue test posts from a worker thread and checks that the work runs on the
 * GUI thread in delay order.
 */
#include "platform/NotificationCenter.h"

#include "platform/MainQueue.h"

#include "WaitUntil.h"

#include <gtest/gtest.h>
#include <QThread>

#include <memory>

namespace varnoli::platform {
namespace {

TEST(NotificationCenter, DeliversToObserversOfTheNameWithObjectAndUserInfo) {
    NotificationCenter center;
    QStringList seen;
    // A null context means the observer lives until its token is removed.
    center.addObserver(QStringLiteral("musicState"), nullptr, [&](const Notification& n) {
        seen << n.name + u':' + n.object.toString() + u':' + n.userInfo.value(QStringLiteral("k")).toString();
    });
    center.addObserver(QStringLiteral("other"), nullptr,
                       [&](const Notification&) { seen << QStringLiteral("other"); });
    // The observer for "other" must not run, so delivery is by name only.
    center.post(QStringLiteral("musicState"), QStringLiteral("playing"), {{QStringLiteral("k"), 7}});
    EXPECT_EQ(seen, QStringList{QStringLiteral("musicState:playing:7")});
}

TEST(NotificationCenter, ObserversEndWithTheirContextOrWhenRemoved) {
    NotificationCenter center;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    center.addObserver(QStringLiteral("n"), context.get(), [&](const Notification&) { ++calls; });
    // Adding 1 from one observer and 10 from the other makes the sum show which of them ran.
    const auto token =
        center.addObserver(QStringLiteral("n"), nullptr, [&](const Notification&) { calls += 10; });
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, 11);

    // Ends the first observer through its context and the second through its token, so after the
    // next post the total must stay 11.
    context.reset();
    center.removeObserver(token);
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, 11);
}

TEST(NotificationCenter, AGoneContextLeavesNothingOfItsObserverBehind) {
    NotificationCenter center;
    const auto held = std::make_shared<int>(0);
    auto context = std::make_unique<QObject>();
    // The lambda holds a copy of `held`, which makes the use count 2 while the observer exists.
    center.addObserver(QStringLiteral("n"), context.get(), [held](const Notification&) {});
    ASSERT_EQ(held.use_count(), 2);

    // No post in between: a screen that never hears another notification
    // still lets go of what its observer holds.
    context.reset();
    // The count drops right after the context goes, so the observer is destroyed at that moment
    // and not on some later post.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(NotificationCenter, AContextMayOutliveTheCentre) {
    QObject context;
    auto center = std::make_unique<NotificationCenter>();
    center->addObserver(QStringLiteral("n"), &context, [](const Notification&) {});
    // The centre is destroyed first and the context at the end of the scope; the context's
    // destruction must not reach the destroyed centre.
    center.reset();
    // The context's end reaches no centre that is gone.
}

TEST(NotificationCenter, AnObserverMayRemoveAnotherWhileBeingCalled) {
    NotificationCenter center;
    int laterCalls = 0;
    // `later` is captured by reference, so by the time of the post the first observer sees the
    // real token assigned below.
    NotificationCenter::Token later = 0;
    center.addObserver(QStringLiteral("n"), nullptr,
                       [&](const Notification&) { center.removeObserver(later); });
    later = center.addObserver(QStringLiteral("n"), nullptr, [&](const Notification&) { ++laterCalls; });
    center.post(QStringLiteral("n"));
    // The removed observer is skipped even though removal happened during the same post.
    EXPECT_EQ(laterCalls, 0);
}

TEST(MainQueue, WorkPostedFromAnyThreadRunsOnTheGuiThreadInOrder) {
    QStringList order;
    // The delayed work is posted before the immediate one, so the expected order depends on the
    // delay being honoured.
    QThread* worker = QThread::create([&] {
        MainQueue::postAfter(std::chrono::milliseconds(30), [&] { order << QStringLiteral("delayed"); });
        MainQueue::post([&] {
            EXPECT_TRUE(MainQueue::isCurrent());
            order << QStringLiteral("posted");
        });
    });
    worker->start();
    // The GUI thread is blocked here until the worker ends, so both items are queued before either
    // can run.
    worker->wait();
    delete worker;
    ASSERT_TRUE(test::waitUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QStringList{QStringLiteral("posted"), QStringLiteral("delayed")}));
}

}  // namespace
}  // namespace varnoli::platform
