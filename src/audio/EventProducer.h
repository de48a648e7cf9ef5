#pragma once

#include "base/WeakRef.h"
#include "platform/media/MediaPlayer.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <variant>

namespace varnoli {

// What the media player, its source and the audio session report.
struct PlayerEvent {
    struct LoadedMoreRange {
        double earliest = 0;
        double latest = 0;
    };
    struct LoadedMetadata {
        QList<platform::MediaMetadataItem> metadata;
    };
    // Times are absent when not known.
    struct LoadedDuration {
        std::optional<double> duration;
    };
    struct Progressed {
        std::optional<double> time;
    };
    struct EndedPlaying {
        std::optional<platform::MediaError> error;
    };
    struct InterruptionEnded {
        bool shouldResume = false;
    };
    struct StartedBuffering {};
    struct ReadyToPlay {};
    struct InterruptionBegan {};
    struct RouteChanged {};
    struct SessionMessedUp {};

    std::variant<LoadedMoreRange, LoadedMetadata, LoadedDuration, Progressed, EndedPlaying, InterruptionEnded,
                 StartedBuffering, ReadyToPlay, InterruptionBegan, RouteChanged, SessionMessedUp>
        value;
};

enum class NetworkEvent { networkChanged, connectionRetrieved, connectionLost };

// Named after the property of the item that changed.
enum class AudioItemEvent {
    updatedArtist,
    updatedTitle,
    updatedAlbum,
    updatedTrackCount,
    updatedTrackNumber,
    updatedArtwork
};

enum class QualityAdjustmentEvent { goDown, goUp };

enum class RetryEvent { retryAvailable, retryFailed };

enum class SeekEvent { seekBackward, seekForward };

using Event =
    std::variant<PlayerEvent, NetworkEvent, AudioItemEvent, QualityAdjustmentEvent, RetryEvent, SeekEvent>;

class EventProducer;

class EventListener : public WeakTarget {
public:
    virtual void onEvent(const Event& event, EventProducer& producer) = 0;
};

// Watches one source and reports what it sees to one listener, held weakly.
// Starting and stopping are idempotent; a producer that is destroyed stops.
// Events reach the listener on the GUI thread, whichever thread the source
// reported on.
class EventProducer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    WeakRef<EventListener> eventListener;

    virtual void startProducingEvents() = 0;
    virtual void stopProducingEvents() = 0;
    bool isListening() const { return listening_; }

protected:
    // Delivers at once on the GUI thread, else posts it there. Dropped when
    // the listener is gone.
    void emitEvent(const Event& event);
    // Runs `work` at once on the GUI thread, else posts it there; dropped
    // when the producer is gone by then.
    void onGuiThread(std::function<void()> work);

    bool listening_ = false;
};

}  // namespace varnoli
