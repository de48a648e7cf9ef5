#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace varnoli {

class AudioItem;

// The listening time of the item that plays, reported once when the item is
// left, whichever way it is left (next, previous, end, stop, new list, repeat).
class ListeningHistory {
public:
    using Clock = std::function<QString()>;

    // `now` gives the date text of this moment.
    explicit ListeningHistory(Clock now);

    // A new item starts (the same one again included); whatever was tracked
    // before is left first.
    void begin(const AudioItem& item);
    // The item (re)entered playing: its play-in time.
    void enteredPlaying();
    // One more second of playing.
    void tick();
    // The seconds the engine says the item has played so far.
    void watched(double seconds);
    // Reports the item when it was listened to (and is not live), then forgets it.
    void leave();

private:
    struct Listening {
        std::optional<QString> contentId;
        std::optional<QString> contentType;
        std::optional<QString> trackType;
        std::optional<QString> playIn;
        qint64 ticks = 0;
        double watchedSeconds = 0;
    };

    Clock now_;
    std::optional<Listening> current_;
};

}  // namespace varnoli
