/*
 * Connects the output-device list's change signal to a route-change post on the shared
 * NotificationCenter, with no userInfo.
 */
#include "platform/media/qt/QtAudioSession.h"

#include "platform/NotificationCenter.h"

namespace varnoli::platform {

QtAudioSession::QtAudioSession(QObject* parent) : QObject(parent) {
    connect(&devices_, &QMediaDevices::audioOutputsChanged, this,
            [] { NotificationCenter::shared().post(AudioSession::routeChangeNotification); });
}

}  // namespace varnoli::platform
