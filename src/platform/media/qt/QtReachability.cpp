/*
 * Turns QNetworkInformation's reachability and transport medium into the library's Connection
 * values, and forwards its change signals as a changedNotification posted through
 * NotificationCenter. All methods share one process-wide QNetworkInformation instance that
 * information() loads on first use. When no backend loads, connection() answers unspecified and
 * startNotifier() returns false. startNotifier() connects once and keeps both connection handles
 * so that stopNotifier() can drop them; a later start then connects again.
 */
#include "platform/media/qt/QtReachability.h"

#include "platform/NotificationCenter.h"

#include <QNetworkInformation>

namespace varnoli::platform {

namespace {

// Loaded once per process; without a backend there is nothing to load later either.
QNetworkInformation* information() {
    // The static initializer runs only once, so a failed load is never retried. An instance
    // already loaded elsewhere is used as it is.
    static const bool loaded =
        QNetworkInformation::instance() != nullptr || QNetworkInformation::loadDefaultBackend();
    return loaded ? QNetworkInformation::instance() : nullptr;
}

}  // namespace

QtReachability::QtReachability(QObject* parent) : Reachability(parent) {}

Reachability::Connection QtReachability::connection() const {
    const QNetworkInformation* info = information();
    if (info == nullptr) {
        return Connection::unspecified;
    }
    // Disconnected wins over any medium, so a Wi-Fi interface with no network still gives
    // unavailable.
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected) {
        return Connection::unavailable;
    }
    switch (info->transportMedium()) {
        case QNetworkInformation::TransportMedium::WiFi:
            return Connection::wifi;
        case QNetworkInformation::TransportMedium::Cellular:
            return Connection::cellular;
        // Any other medium, Ethernet or Bluetooth for example, has no Connection of its own.
        default:
            return Connection::unspecified;
    }
}

bool QtReachability::startNotifier() {
    QNetworkInformation* info = information();
    if (info == nullptr) {
        return false;
    }
    // The backend may signal from its own thread; the receiver context puts
    // the notification on the GUI thread.
    if (!reachabilityChanged_) {
        reachabilityChanged_ =
            connect(info, &QNetworkInformation::reachabilityChanged, this, &QtReachability::post);
        mediumChanged_ =
            connect(info, &QNetworkInformation::transportMediumChanged, this, &QtReachability::post);
    }
    return true;
}

void QtReachability::stopNotifier() {
    disconnect(reachabilityChanged_);
    disconnect(mediumChanged_);
    // With both handles reset, the guard in startNotifier() finds no connection, so a later start
    // connects again.
    reachabilityChanged_ = {};
    mediumChanged_ = {};
}

void QtReachability::post() {
    // The payload is the sender, so observers can tell which reachability changed.
    NotificationCenter::shared().post(changedNotification, QVariant::fromValue<QObject*>(this));
}

}  // namespace varnoli::platform
