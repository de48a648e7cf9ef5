/*
 * Tests AudioItemQueue's position rules. nextItem and previousItem move nextPosition, and wrap
 * only in repeatAll. They skip items the delegate refuses, while repeatOne repeats without
 * consulting the delegate. The tests read and set the public nextPosition directly to reach edge
 * cases. They pass in a RandomSource so the shuffled order is predictable. Judge records every
 * item the queue asks about and refuses the ids in its set, while rotateLeft and keepOrder are
 * sources with fixed draws.
 */
#include "audio/AudioItemQueue.h"

#include "audio/AudioItem.h"

#include <gtest/gtest.h>

#include <QSet>

namespace varnoli {
namespace {

using Item = AudioItemQueue::Item;

// Each item's contentId is its index as text, so idOf and the expected orders can name items by
// number.
QList<Item> makeItems(int count) {
    QList<Item> items;
    for (int i = 0; i < count; ++i) {
        auto item = AudioItem::create(QUrl(QStringLiteral("http://cdn.test/%1.mp3").arg(i)), std::nullopt,
                                      std::nullopt);
        item->contentId = QString::number(i);
        items << item;
    }
    return items;
}

QString idOf(const Item& item) {
    // A null item reads as "none", so a failed comparison prints a readable value.
    return item ? item->contentId.value_or(QString()) : QStringLiteral("none");
}

class Judge final : public AudioItemQueueDelegate {
public:
    bool audioItemQueueShouldConsiderItem(AudioItemQueue&, const AudioItem& item) override {
        // Every consultation is recorded, repeats included, and RefusedItemsAreSkipped checks
        // their exact order.
        asked << item.contentId.value_or(QString());
        return !refused.contains(item.contentId.value_or(QString()));
    }
    QSet<QString> refused;
    QStringList asked;
};

// Fisher–Yates always drawing 0 moves the first item to the end.
qint64 rotateLeft(qint64) {
    return 0;
}

// Fisher–Yates always drawing the top keeps the order.
qint64 keepOrder(qint64 bound) {
    return bound - 1;
}

TEST(AudioItemQueue, EmptyQueueHandsOutNothing) {
    AudioItemQueue queue({}, AudioPlayerMode{});
    EXPECT_FALSE(queue.nextItem());
    EXPECT_FALSE(queue.previousItem());
    queue.setMode(AudioPlayerMode::shuffle);
    // Switching to shuffle on an empty queue leaves the position at 0.
    EXPECT_EQ(queue.nextPosition, 0);
}

TEST(AudioItemQueue, OneItemWithoutRepeat) {
    AudioItemQueue queue(makeItems(1), AudioPlayerMode{});
    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("0"));
    EXPECT_EQ(queue.nextPosition, 1);
    EXPECT_FALSE(queue.nextItem());
    EXPECT_EQ(queue.nextPosition, 1);
    // Past the single item, nextItem returns nothing and leaves the position at 1. previousItem
    // then gives the same item back and moves the position to 0.
    EXPECT_EQ(idOf(queue.previousItem()), QStringLiteral("0"));
    EXPECT_EQ(queue.nextPosition, 0);
    EXPECT_FALSE(queue.previousItem());
    // The history holds one entry per item handed out: one from nextItem and one from
    // previousItem.
    EXPECT_EQ(queue.historic().size(), 2);
}

TEST(AudioItemQueue, RepeatAllWrapsBothWays) {
    AudioItemQueue one(makeItems(1), AudioPlayerMode::repeatAll);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(idOf(one.nextItem()), QStringLiteral("0"));
    }
    AudioItemQueue queue(makeItems(3), AudioPlayerMode::repeatAll);
    // From position 0, previousItem wraps to the last item. Below, a position past the end makes
    // nextItem wrap to the first.
    EXPECT_EQ(idOf(queue.previousItem()), QStringLiteral("2"));
    queue.nextPosition = 3;
    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("0"));
}

TEST(AudioItemQueue, PreviousHandsOutTheCurrentItemFirst) {
    AudioItemQueue queue(makeItems(4), AudioPlayerMode{});
    queue.nextItem();
    queue.nextItem();
    queue.nextItem();  // item 2 plays, position 3
    // previousItem first returns the item just played, and the position lands on it. nextItem
    // after the second previousItem therefore hands out item 1 again.
    EXPECT_EQ(idOf(queue.previousItem()), QStringLiteral("2"));
    EXPECT_EQ(queue.nextPosition, 2);
    EXPECT_EQ(idOf(queue.previousItem()), QStringLiteral("1"));
    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("1"));
}

TEST(AudioItemQueue, RefusedItemsAreSkipped) {
    Judge judge;
    judge.refused = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    AudioItemQueue queue(makeItems(3), AudioPlayerMode{});
    queue.delegate = &judge;
    // With every item refused, nextItem asks about 0, 1 and 2 and stops at 3. previousItem then
    // asks about 2, 1 and 0 and stops at 0.
    EXPECT_FALSE(queue.nextItem());
    EXPECT_EQ(queue.nextPosition, 3);
    EXPECT_FALSE(queue.previousItem());
    EXPECT_EQ(queue.nextPosition, 0);
    EXPECT_EQ(judge.asked, (QStringList{"0", "1", "2", "2", "1", "0"}));

    queue.setMode(AudioPlayerMode::repeatAll);
    // In repeatAll a fully refused queue still returns nothing. The position ends at 0 after
    // nextItem and at 3 after previousItem.
    EXPECT_FALSE(queue.nextItem());
    EXPECT_EQ(queue.nextPosition, 0);
    EXPECT_FALSE(queue.previousItem());
    EXPECT_EQ(queue.nextPosition, 3);

    judge.refused = {QStringLiteral("0")};
    queue.setMode(AudioPlayerMode{});
    queue.nextPosition = 0;
    // With only item 0 refused, nextItem skips from place 0 to item 1.
    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("1"));
}

TEST(AudioItemQueue, RepeatOneRepeatsTheCurrentItemWithoutAsking) {
    Judge judge;
    AudioItemQueue queue(makeItems(3), AudioPlayerMode{});
    queue.delegate = &judge;
    queue.nextItem();
    queue.nextItem();  // item 1 plays, position 2
    judge.asked.clear();

    queue.setMode(AudioPlayerMode::repeatOne);
    // Entering repeatOne steps the position back from 2 to 1, onto the item playing. Leaving it
    // below steps the position forward to 2 again.
    EXPECT_EQ(queue.nextPosition, 1);
    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("1"));
    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("1"));
    EXPECT_EQ(idOf(queue.previousItem()), QStringLiteral("0"));
    // The delegate is never consulted in repeatOne, neither for nextItem nor for previousItem.
    EXPECT_TRUE(judge.asked.isEmpty());

    queue.setMode(AudioPlayerMode{});
    EXPECT_EQ(queue.nextPosition, 2);
}

TEST(AudioItemQueue, ShuffleKeepsPlayedItemsBehindAndUnshuffleResumesAfterTheLast) {
    const QList<Item> items = makeItems(10);
    AudioItemQueue queue(items, AudioPlayerMode{}, rotateLeft);
    for (int i = 0; i < 3; ++i) {
        queue.nextItem();
    }
    queue.setMode(AudioPlayerMode::shuffle);
    // Items 0 to 2 were played, so the position stays 3. The played part and the rest are shuffled
    // separately with rotateLeft: 0,1,2 becomes 1,2,0, and 3..9 becomes 4..9,3.
    EXPECT_EQ(queue.nextPosition, 3);
    QStringList order;
    for (const Item& item : queue.queue()) {
        order << idOf(item);
    }
    // Each part shuffled on its own.
    EXPECT_EQ(order, (QStringList{"1", "2", "0", "4", "5", "6", "7", "8", "9", "3"}));

    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("4"));
    queue.setMode(AudioPlayerMode{});
    EXPECT_EQ(queue.queue(), items);
    // Leaving shuffle restores the original order and puts the position after the last item handed
    // out, item 4, giving 5.
    EXPECT_EQ(queue.nextPosition, 5);
}

TEST(AudioItemQueue, ShuffleIsAPermutationWhateverTheRandomSourceSays) {
    const QList<Item> items = makeItems(50);
    for (const auto& random : std::vector<AudioItemQueue::RandomSource>{
             AudioItemQueue::systemRandom(), [](qint64) { return 0; }, [](qint64) { return 1'000'000; },
             [](qint64) { return -5; }}) {
        // The sources return 0, a value far above the bound, or a negative value. Each must still
        // yield all 50 items once, and items() keeps the original order.
        AudioItemQueue queue(items, AudioPlayerMode::shuffle, random);
        QSet<AudioItem*> seen;
        for (const Item& item : queue.queue()) {
            seen.insert(item.get());
        }
        EXPECT_EQ(seen.size(), 50);
        EXPECT_EQ(queue.items(), items);
    }
}

TEST(AudioItemQueue, TheSameItemTwiceFollowsItsFirstPlace) {
    QList<Item> items = makeItems(3);
    items << items[0];
    AudioItemQueue queue(items, AudioPlayerMode::shuffle, keepOrder);
    // Item 0 sits at places 0 and 3, and it is handed out from place 3. Unshuffling then puts the
    // position after its first place, at 1, not after place 3.
    queue.nextPosition = 3;
    EXPECT_EQ(queue.nextItem(), items[0]);  // from its second place
    queue.setMode(AudioPlayerMode{});
    EXPECT_EQ(queue.nextPosition, 1);
}

TEST(AudioItemQueue, PositionsPushedOutOfRangeAreClampedBeforeUse) {
    AudioItemQueue queue(makeItems(3), AudioPlayerMode{}, keepOrder);
    queue.previousItem();
    queue.setMode(AudioPlayerMode::repeatOne);  // position 0 moves to -1
    EXPECT_EQ(queue.nextPosition, -1);
    // nextItem clamps the position -1 to 0 and hands out the first item.
    EXPECT_EQ(idOf(queue.nextItem()), QStringLiteral("0"));

    AudioItemQueue played(makeItems(3), AudioPlayerMode{}, keepOrder);
    played.nextItem();
    played.nextItem();
    played.nextItem();
    played.setMode(AudioPlayerMode::repeatOne);
    played.setMode({AudioPlayerMode::repeatOne, AudioPlayerMode::shuffle});
    played.setMode(AudioPlayerMode::repeatOne);  // just after the last item: 3
    played.setMode(AudioPlayerMode{});           // and one further: 4
    EXPECT_EQ(played.nextPosition, 4);
    // Repeated mode switches pushed the position to 4, one past the end of three items. nextItem
    // returns nothing, and previousItem clamps to give the last item.
    EXPECT_FALSE(played.nextItem());
    EXPECT_EQ(idOf(played.previousItem()), QStringLiteral("2"));

    played.nextPosition = -7;
    // A position of -7 is clamped before shuffling, and the shuffle still keeps all three items.
    played.setMode(AudioPlayerMode::shuffle);
    EXPECT_EQ(played.queue().size(), 3);
    played.nextPosition = 99;
    // Position 99 is clamped, so previousItem hands out the last item.
    EXPECT_EQ(idOf(played.previousItem()), QStringLiteral("2"));
}

}  // namespace
}  // namespace varnoli
