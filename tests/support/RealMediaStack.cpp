#include "RealMediaStack.h"

#include "core/AppData.h"

#include <QtGlobal>

namespace varnoli::test {

void useRealMediaStack() {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Kept off the developer's session bus.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    AppData::shared().setLoginToken(QStringLiteral("session-token"));
}

}  // namespace varnoli::test
