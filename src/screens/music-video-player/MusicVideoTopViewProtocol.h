#pragma once

#include "base/WeakRef.h"
#include "models/VideoDataModel.h"

namespace varnoli {

// What the music-video header asks of its owner: every option the user
// chooses, and a finished playback to report. The owner does the store
// writes, requests and toasts.
class MusicVideoTopViewProtocol : public virtual WeakTarget {
public:
    virtual void addToFavourite(const VideoDataModel& video) = 0;
    virtual void removeFromFavourite(const VideoDataModel& video) = 0;
    virtual void addToWatchLater(const VideoDataModel& video) = 0;
    virtual void removeFromWatchLater(const VideoDataModel& video) = 0;
    virtual void shareVideo(const VideoDataModel& video) = 0;
    virtual void downloadVideo(const VideoDataModel& video) = 0;
    // The header cancelled the running download of its video.
    virtual void downloadCancelled() = 0;
    // `video` played to its end, `seconds` of it really watched.
    virtual void videoFinished(const VideoDataModel& video, double seconds) = 0;

protected:
    ~MusicVideoTopViewProtocol() override = default;
};

}  // namespace varnoli
