#pragma once

#include "audio/AudioPlayerTypes.h"
#include "base/WeakRef.h"

#include <QList>

#include <functional>
#include <memory>

namespace varnoli {

class AudioItem;
class AudioItemQueue;

class AudioItemQueueDelegate : public WeakTarget {
public:
    // Whether the queue may hand out the item; a refused item is skipped.
    virtual bool audioItemQueueShouldConsiderItem(AudioItemQueue& queue, const AudioItem& item) = 0;
};

// The play order of one list: the list itself or a shuffled copy, what was
// handed out, and where the next item comes from. In normal play the item
// being played sits just before `nextPosition`.
class AudioItemQueue {
public:
    using Item = std::shared_ptr<AudioItem>;
    // A uniformly drawn number in [0, bound).
    using RandomSource = std::function<qint64(qint64 bound)>;

    // Draws from the system's random generator.
    static RandomSource systemRandom();

    AudioItemQueue(QList<Item> items, AudioPlayerMode mode, RandomSource random = systemRandom());

    const QList<Item>& items() const { return items_; }
    const QList<Item>& queue() const { return queue_; }
    const QList<Item>& historic() const { return historic_; }

    qint64 nextPosition = 0;
    WeakRef<AudioItemQueueDelegate> delegate;

    AudioPlayerMode mode() const { return mode_; }
    // Stores the mode, then rearranges the queue from the one it replaces.
    void setMode(AudioPlayerMode mode);

    Item nextItem();
    Item previousItem();

    // Position of the first place holding this very item, or -1.
    qint64 position(const AudioItem* item) const;

private:
    void adaptQueue(AudioPlayerMode oldMode);
    bool considers(const Item& item);
    Item handOut(Item item);
    QList<Item> shuffled(QList<Item> items) const;
    // Mode changes can move the position outside the list; nothing reads there.
    qint64 clampedPosition(qint64 lowest, qint64 highest) const;

    QList<Item> items_;
    QList<Item> queue_;
    QList<Item> historic_;
    AudioPlayerMode mode_;
    RandomSource random_;
};

}  // namespace varnoli
