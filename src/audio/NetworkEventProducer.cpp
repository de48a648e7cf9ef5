/*
 * Turns the reachability monitor's status changes into connectionLost, connectionRetrieved or
 * networkChanged, and keeps the time the connection was lost. The constructor reads the current
 * status, so a producer made while offline already has a loss date. Starting subscribes to the
 * shared notification centre and runs each matching change on the GUI thread. Stopping removes
 * that observer and the monitor's notifier. listening_ makes both calls safe to repeat, and the
 * destructor stops listening.
 */
#include "audio/NetworkEventProducer.h"

namespace varnoli {

using Connection = platform::Reachability::Connection;
using platform::NotificationCenter;

NetworkEventProducer::NetworkEventProducer(std::shared_ptr<platform::Reachability> reachability,
                                           std::shared_ptr<platform::Scheduler> clock, QObject* parent)
    : EventProducer(parent),
      reachability_(std::move(reachability)),
      clock_(std::move(clock)),
      lastStatus_(reachability_->connection()) {
    if (lastStatus_ == Connection::unavailable) {
        connectionLossDate_ = clock_->now();
    }
}

NetworkEventProducer::~NetworkEventProducer() {
    stopProducingEvents();
}

void NetworkEventProducer::startProducingEvents() {
    if (listening_) {
        return;
    }
    // A change that happens while stopped is absorbed here and emits no event.
    lastStatus_ = reachability_->connection();
    QObject* monitor = reachability_.get();
    observer_ =
        NotificationCenter::shared().addObserver(platform::Reachability::changedNotification, this,
                                                 [this, monitor](const platform::Notification& note) {
                                                     // Other monitors post the same notification, so only
                                                     // the one this producer holds is acted on.
                                                     if (note.object.value<QObject*>() == monitor) {
                                                         // The loss date must still hold while the listener
                                                         // handles the event.
                                                         onGuiThread([this] { reachabilityStatusChanged(); });
                                                     }
                                                 });
    // Without notifications the producer still counts as listening; it just hears nothing.
    reachability_->startNotifier();
    listening_ = true;
}

void NetworkEventProducer::stopProducingEvents() {
    if (!listening_) {
        return;
    }
    NotificationCenter::shared().removeObserver(*observer_);
    observer_.reset();
    reachability_->stopNotifier();
    listening_ = false;
}

void NetworkEventProducer::reachabilityStatusChanged() {
    const Connection status = reachability_->connection();
    // A notification that leaves the status as it was emits nothing.
    if (status == lastStatus_) {
        return;
    }
    if (status == Connection::unavailable) {
        connectionLossDate_ = clock_->now();
        emitEvent(NetworkEvent::connectionLost);
    } else if (lastStatus_ == Connection::unavailable) {
        // Emitted before the date is cleared, so a listener handling connectionRetrieved can still
        // read when the connection was lost.
        emitEvent(NetworkEvent::connectionRetrieved);
        connectionLossDate_.reset();
    } else {
        emitEvent(NetworkEvent::networkChanged);
    }
    lastStatus_ = status;
}

}  // namespace varnoli
