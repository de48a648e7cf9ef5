/*
 * Builds and walks the play order of an AudioItemQueue. The constructor keeps the list in items_
 * and the order in queue_, shuffled when the mode asks. nextItem and previousItem move
 * nextPosition through queue_, skip items the delegate refuses and record each handed-out item in
 * historic_. adaptQueue, called by setMode, shifts the position and reorders queue_ so play
 * carries on from the same place.
 */
#include "audio/AudioItemQueue.h"

#include "audio/AudioItem.h"

#include <QRandomGenerator>

#include <algorithm>

namespace varnoli {

AudioItemQueue::RandomSource AudioItemQueue::systemRandom() {
    return [](qint64 bound) { return QRandomGenerator::global()->bounded(bound); };
}

AudioItemQueue::AudioItemQueue(QList<Item> items, AudioPlayerMode mode, RandomSource random)
    : items_(std::move(items)), mode_(mode), random_(std::move(random)) {
    queue_ = mode_.contains(AudioPlayerMode::shuffle) ? shuffled(items_) : items_;
}

void AudioItemQueue::setMode(AudioPlayerMode mode) {
    const AudioPlayerMode oldMode = mode_;
    mode_ = mode;
    adaptQueue(oldMode);
}

qint64 AudioItemQueue::clampedPosition(qint64 lowest, qint64 highest) const {
    // The max keeps the range valid when highest is below lowest; e.g. lowest 0, highest -1 clamps
    // to 0.
    return std::clamp(nextPosition, lowest, std::max(lowest, highest));
}

bool AudioItemQueue::considers(const Item& item) {
    AudioItemQueueDelegate* judge = delegate.get();
    // With no delegate, every item is taken.
    return judge == nullptr || judge->audioItemQueueShouldConsiderItem(*this, *item);
}

AudioItemQueue::Item AudioItemQueue::handOut(Item item) {
    historic_.append(item);
    return item;
}

AudioItemQueue::Item AudioItemQueue::nextItem() {
    const qint64 count = queue_.size();
    if (count == 0) {
        return nullptr;
    }
    if (mode_.contains(AudioPlayerMode::repeatOne)) {
        // repeatOne hands out the item at the position itself, without moving it, so each call
        // repeats it.
        return handOut(queue_.at(clampedPosition(0, count - 1)));
    }
    // With repeatAll, a position at or past the end wraps to the start; e.g. position 4 in a
    // 4-item queue becomes 0.
    nextPosition = clampedPosition(0, count);
    if (mode_.contains(AudioPlayerMode::repeatAll) && nextPosition >= count) {
        nextPosition = 0;
    }
    while (nextPosition < count) {
        // A copy: the delegate may rearrange the queue while it judges.
        Item candidate = queue_.at(nextPosition);
        // The position moves past the candidate before it is judged, so it ends just after the
        // item handed out.
        ++nextPosition;
        if (considers(candidate)) {
            return handOut(std::move(candidate));
        }
    }
    // Every remaining item was refused: repeatAll rewinds for the next call, otherwise the
    // position stays at the end.
    if (mode_.contains(AudioPlayerMode::repeatAll)) {
        nextPosition = 0;
    }
    return nullptr;
}

AudioItemQueue::Item AudioItemQueue::previousItem() {
    const qint64 count = queue_.size();
    if (count == 0) {
        return nullptr;
    }
    if (mode_.contains(AudioPlayerMode::repeatOne)) {
        return handOut(queue_.at(std::clamp<qint64>(nextPosition - 1, 0, count - 1)));
    }
    nextPosition = clampedPosition(0, count);
    // Mirrors nextItem: a position at 0 wraps to count, so the walk starts at the last item.
    if (mode_.contains(AudioPlayerMode::repeatAll) && nextPosition <= 0) {
        nextPosition = count;
    }
    while (nextPosition > 0) {
        // Decrementing first makes the candidate the item just before the position, and leaves the
        // position on the item handed out.
        --nextPosition;
        Item candidate = queue_.at(nextPosition);
        if (considers(candidate)) {
            return handOut(std::move(candidate));
        }
    }
    if (mode_.contains(AudioPlayerMode::repeatAll)) {
        nextPosition = count;
    }
    return nullptr;
}

void AudioItemQueue::adaptQueue(AudioPlayerMode oldMode) {
    const qint64 count = queue_.size();
    if (count == 0) {
        return;
    }
    const auto switchedOn = [&](AudioPlayerMode option) {
        return !oldMode.contains(option) && mode_.contains(option);
    };
    const auto switchedOff = [&](AudioPlayerMode option) {
        return oldMode.contains(option) && !mode_.contains(option);
    };

    if (switchedOn(AudioPlayerMode::repeatAll)) {
        // Wraps a past-the-end position into the list; e.g. 5 in a 5-item queue becomes 0.
        nextPosition %= count;
    }
    // Leaving repeatOne steps past the item it was repeating; entering it steps back onto the item
    // just handed out.
    if (switchedOff(AudioPlayerMode::repeatOne)) {
        ++nextPosition;
    } else if (switchedOn(AudioPlayerMode::repeatOne)) {
        --nextPosition;
    }
    if (switchedOff(AudioPlayerMode::shuffle)) {
        // Back in list order, the position follows the last handed-out item to just after its
        // place; if it is not found, the position stays as it was.
        queue_ = items_;
        if (!historic_.isEmpty()) {
            if (const qint64 at = position(historic_.constLast().get()); at >= 0) {
                nextPosition = at + 1;
            }
        }
    } else if (switchedOn(AudioPlayerMode::shuffle)) {
        // Items already passed stay behind the position, the coming ones ahead of it.
        const qint64 split = clampedPosition(0, count);
        // E.g. 6 items at position 2: the first 2 shuffle among themselves, the last 4 among
        // themselves.
        queue_ = shuffled(queue_.first(split)) + shuffled(queue_.sliced(split));
    }
}

qint64 AudioItemQueue::position(const AudioItem* item) const {
    const auto found = std::ranges::find_if(queue_, [item](const Item& each) { return each.get() == item; });
    // Compares pointers, so only this very object matches, and the first of repeated entries wins.
    return found == queue_.end() ? -1 : found - queue_.begin();
}

QList<AudioItemQueue::Item> AudioItemQueue::shuffled(QList<Item> items) const {
    // Fisher–Yates: every order equally likely.
    for (qint64 last = items.size() - 1; last > 0; --last) {
        // The clamp keeps a random source that returns out of range from indexing outside [0,
        // last].
        items.swapItemsAt(last, std::clamp<qint64>(random_(last + 1), 0, last));
    }
    return items;
}

}  // namespace varnoli
