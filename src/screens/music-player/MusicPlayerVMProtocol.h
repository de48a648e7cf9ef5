#pragma once

#include "audio/AudioPlayerTypes.h"

#include <QString>
#include <QtGlobal>

namespace varnoli {

// What the player's view model tells the player screen.
class MusicPlayerVMProtocol {
public:
    virtual ~MusicPlayerVMProtocol() = default;

    // A download the view model started has finished and is stored.
    virtual void downloadCompleted() = 0;
    // A download has been handed to the download manager.
    virtual void downloadStarted() = 0;
    // The download manager refused a download; `message` tells the user so.
    virtual void downloadRefused(const QString& message) = 0;
    // The engine is about to play the song at `index` of the screen's list.
    virtual void currentPlaying(qint64 index) = 0;
    virtual void showPlayingControls() = 0;
    virtual void showPausedControls() = 0;
    virtual void showStoppedControls() = 0;
    // `progress` from 0 to 1, `currentTime` in seconds.
    virtual void updateProgress(float progress, double currentTime) = 0;
    // Every state change, and the state when a new item is about to start.
    virtual void playingState(const AudioPlayerState& state) = 0;
};

}  // namespace varnoli
