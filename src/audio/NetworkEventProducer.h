#pragma once

#include "audio/EventProducer.h"
#include "platform/NotificationCenter.h"
#include "platform/media/Reachability.h"
#include "platform/media/Scheduler.h"

#include <memory>
#include <optional>

namespace varnoli {

// Turns the reachability monitor's changes into lost, retrieved and changed
// connections.
class NetworkEventProducer final : public EventProducer {
    Q_OBJECT

public:
    NetworkEventProducer(std::shared_ptr<platform::Reachability> reachability,
                         std::shared_ptr<platform::Scheduler> clock, QObject* parent = nullptr);
    ~NetworkEventProducer() override;

    // When the connection was last seen lost; absent while connected.
    std::optional<platform::Scheduler::TimePoint> connectionLossDate() const { return connectionLossDate_; }

    void startProducingEvents() override;
    void stopProducingEvents() override;

private:
    void reachabilityStatusChanged();

    std::shared_ptr<platform::Reachability> reachability_;
    std::shared_ptr<platform::Scheduler> clock_;
    std::optional<platform::Scheduler::TimePoint> connectionLossDate_;
    platform::Reachability::Connection lastStatus_;
    std::optional<platform::NotificationCenter::Token> observer_;
};

}  // namespace varnoli
