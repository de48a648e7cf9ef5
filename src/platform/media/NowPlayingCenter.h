#pragma once

#include "platform/media/RemoteCommand.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace varnoli::platform {

// What the system shows about the media that plays.
struct NowPlayingInfo {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> albumTitle;
    std::optional<qint64> albumTrackCount;
    std::optional<qint64> albumTrackNumber;
    std::optional<QImage> artwork;
    std::optional<double> playbackDuration;
    std::optional<double> elapsedPlaybackTime;
    float playbackRate = 0;
};

// The system's now-playing display and its remote controls.
class NowPlayingCenter {
public:
    using CommandHandler = std::function<void(RemoteCommand command)>;

    virtual ~NowPlayingCenter() = default;

    // Replaces what is shown; nothing clears it.
    virtual void setNowPlayingInfo(const std::optional<NowPlayingInfo>& info) = 0;
    virtual std::optional<NowPlayingInfo> nowPlayingInfo() const = 0;

    // Remote commands arrive here, on the GUI thread.
    virtual void setCommandHandler(CommandHandler handler) = 0;
};

}  // namespace varnoli::platform
