#pragma once

#include "base/WeakRef.h"
#include "models/VideoDataModel.h"

#include <QObject>

#include <memory>

namespace varnoli {

class MainCoordinator;

// What the view model tells its screen of a download it started.
class MusicVideoPlayerVMProtocol : public virtual WeakTarget {
public:
    // The download manager has taken the transfer.
    virtual void videoDownloadStarted() = 0;
    // The transfer finished and its record is stored.
    virtual void videoDownloadFinished() = 0;
    // The download manager refused the transfer; `message` tells the user so.
    virtual void videoDownloadRefused(const QString& message) = 0;

protected:
    ~MusicVideoPlayerVMProtocol() override = default;
};

// The music-video screen's rules: the store changes and requests behind its
// options, its downloads and the listening history of finished videos.
class MusicVideoPlayerVM : public QObject {
    Q_OBJECT

public:
    explicit MusicVideoPlayerVM(MusicVideoPlayerVMProtocol* screen);

    WeakRef<MusicVideoPlayerVMProtocol> delegate;

    // Whether a user is signed in, as the session-bound options need.
    static bool isSignedIn();

    // Runs the item download flow for the video.
    void startVideoDownload(const VideoDataModel& video);
    // Reports a finished video as played once for its whole watched seconds.
    void trackVideoHistory(double seconds, const VideoDataModel& video);

    // In the store at once, on the server without waiting for its answer.
    void setFavourite(const VideoDataModel& video, bool favourite) const;
    void setWatchLater(const VideoDataModel& video, bool saved) const;
    // Drops the download record and the downloaded file.
    void removeDownload(const VideoDataModel& video) const;
    // Hands the video's share code to the host, when the coordinator has one.
    void share(const std::shared_ptr<MainCoordinator>& coordinator, const VideoDataModel& video) const;
};

}  // namespace varnoli
