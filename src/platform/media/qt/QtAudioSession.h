#pragma once

#include "platform/media/AudioSession.h"

#include <QMediaDevices>
#include <QObject>

namespace varnoli::platform {

// A desktop process shares the audio output with no one, so there is no
// category to set, no session to claim and no interruption. What remains is
// the route: a change of the audio outputs is posted as a route change.
class QtAudioSession final : public QObject, public AudioSession {
    Q_OBJECT

public:
    explicit QtAudioSession(QObject* parent = nullptr);

    bool setPlaybackCategory() override { return true; }
    bool setActive(bool) override { return true; }

private:
    QMediaDevices devices_;
};

}  // namespace varnoli::platform
