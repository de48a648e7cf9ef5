#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace varnoli::test {

// A session bus of the test's own: a dbus-daemon started for it and stopped
// with it, so tests never touch the developer's session.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    // Empty when no bus could be started (no dbus-daemon installed, say).
    const QString& address() const { return address_; }
    // A new connection to the bus under `name`.
    QDBusConnection connect(const QString& name);

private:
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};

}  // namespace varnoli::test
