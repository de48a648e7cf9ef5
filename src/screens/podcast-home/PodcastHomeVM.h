#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "models/SongDataModel.h"

#include <QObject>

namespace varnoli {

// What the podcast home's view model reports to: a loaded landing page as a
// PodcastHomeResponse, and the two steps of a download it started.
class PodcastHomeVMProtocol : public virtual SuccessErrorProtocol, public virtual WeakTarget {
public:
    virtual void downloadStarted() = 0;
    virtual void downloadCompleted() = 0;
    // The download manager refused the episode; `message` is for the user.
    virtual void downloadRefused(const QString& message) = 0;
};

// Loads the podcast landing page and starts episode downloads for the
// podcast home, while the screen lives.
class PodcastHomeVM : public QObject {
    Q_OBJECT

public:
    explicit PodcastHomeVM(PodcastHomeVMProtocol* delegate);

    void fetchLandingData();
    // A download goes on, and is stored, after the screen has closed; only
    // the reports to the screen stop.
    void startDownload(const SongDataModel& content);

    WeakRef<PodcastHomeVMProtocol> delegate;
};

}  // namespace varnoli
