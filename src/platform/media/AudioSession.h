#pragma once

#include <QString>

namespace varnoli::platform {

// The process's claim on audio output. Its changes are posted on the shared
// NotificationCenter under the names below.
class AudioSession {
public:
    // userInfo: interruptionTypeKey holds an InterruptionType as an int; when
    // it ended, interruptionOptionKey holds InterruptionOptions as an int.
    static inline const QString interruptionNotification = QStringLiteral("AudioSessionInterruption");
    static inline const QString routeChangeNotification = QStringLiteral("AudioSessionRouteChange");
    static inline const QString mediaServicesWereLostNotification =
        QStringLiteral("AudioSessionMediaServicesWereLost");
    static inline const QString mediaServicesWereResetNotification =
        QStringLiteral("AudioSessionMediaServicesWereReset");
    static inline const QString interruptionTypeKey = QStringLiteral("AudioSessionInterruptionType");
    static inline const QString interruptionOptionKey = QStringLiteral("AudioSessionInterruptionOptions");

    enum class InterruptionType : int { ended = 0, began = 1 };
    enum InterruptionOption : int { shouldResume = 1 };

    virtual ~AudioSession() = default;

    // Both report whether the platform accepted the request.
    virtual bool setPlaybackCategory() = 0;
    virtual bool setActive(bool active) = 0;
};

}  // namespace varnoli::platform
