#pragma once

#include <QObject>
#include <QString>

namespace varnoli::platform {

// Whether the device can reach the network, and by what kind of link. A
// change is posted on the shared NotificationCenter under
// changedNotification, with the monitor (as QObject*) as the object, on the
// GUI thread.
class Reachability : public QObject {
    Q_OBJECT

public:
    // `unspecified` is connected without saying how.
    enum class Connection { unavailable, wifi, cellular, unspecified };

    static inline const QString changedNotification = QStringLiteral("ReachabilityChanged");

    using QObject::QObject;

    virtual Connection connection() const = 0;
    // Returns whether change notifications could be started.
    virtual bool startNotifier() = 0;
    virtual void stopNotifier() = 0;
};

}  // namespace varnoli::platform
