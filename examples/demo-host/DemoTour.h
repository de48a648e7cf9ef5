#pragma once

#include "CallerTuneTourSteps.h"
#include "DetailPagesTourSteps.h"
#include "DiscoveryTourSteps.h"
#include "HomeTourStep.h"
#include "LibraryTourSteps.h"
#include "MoreMenuTourStep.h"
#include "PlaylistTourSteps.h"
#include "PodcastHomeTourSteps.h"
#include "PodcastPageTourSteps.h"
#include "SearchTourStep.h"
#include "VideoListTourSteps.h"
#include "VideoTourSteps.h"

#include <QDir>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class HostWindow;

// The scripted tour: it signs in, walks a few of the library's routes the
// way a user and the host would, and writes a screenshot of each step.
// It quits the application when it is done (0), when signing in fails (1)
// or when a step never finishes (2).
class DemoTour : public QObject {
public:
    DemoTour(HostWindow& window, QDir folder);

private:
    struct Step {
        QString name;
        std::function<void()> act;
        std::function<bool()> done;
    };

    QList<Step> steps();
    void run(QList<Step> remaining);
    void shoot(const QString& name);
    QString topTitle() const;
    void tapBack();

    HostWindow& window_;
    QDir folder_;
    int shots_ = 0;
    HomeTourStep home_;
    MoreMenuTourStep moreMenu_;
    DiscoveryTourSteps discovery_;
    CallerTuneTourSteps callerTune_;
    SearchTourStep search_;
    DetailPagesTourSteps detailPages_;
    VideoListTourSteps videoLists_;
    PodcastHomeTourSteps podcastHome_;
    PodcastPageTourSteps podcastPages_;
    PlaylistTourSteps playlists_;
    LibraryTourSteps library_;
    VideoTourSteps videos_;
};
