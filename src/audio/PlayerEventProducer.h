#pragma once

#include "audio/EventProducer.h"
#include "platform/NotificationCenter.h"

#include <memory>
#include <vector>

namespace varnoli {

// Reports what the media player and the audio session do: loading,
// buffering, readiness, progress every half second, the end of the source,
// failures, interruptions and route changes.
class PlayerEventProducer final : public EventProducer {
    Q_OBJECT

public:
    using EventProducer::EventProducer;
    ~PlayerEventProducer() override;

    // Stops producing for the old player first.
    void setPlayer(std::shared_ptr<platform::MediaPlayer> player);

    void startProducingEvents() override;
    void stopProducingEvents() override;

private:
    // Emits only while the player has a source.
    void emitForSource(PlayerEvent event);
    void audioSessionGotInterrupted(const platform::Notification& note);

    std::shared_ptr<platform::MediaPlayer> player_;
    std::vector<QMetaObject::Connection> playerConnections_;
    std::vector<platform::NotificationCenter::Token> sessionObservers_;
};

}  // namespace varnoli
