#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "models/SongDataModel.h"
#include "models/catalogue/LatestReleseResponse.h"

#include <QList>
#include <QObject>

#include <optional>

namespace varnoli {

class MainCoordinator;

// What the latest-release and watch-later view model tells its screen:
// a list to show, or a failed latest-release request's text.
class LatestReleaseWatchLaterProtocol : public virtual SuccessErrorProtocol, public virtual WeakTarget {
public:
    // The rows to show in place of the current ones.
    virtual void showList(const QList<SongDataModel>& songs) = 0;
};

// The rules behind both lists: the latest tracks from the service (only the
// answer to the latest question reaches the screen), the videos saved for
// later from the store, and where a row leads.
class LatestReleaseWatchLaterVM : public QObject {
    Q_OBJECT

public:
    explicit LatestReleaseWatchLaterVM(LatestReleaseWatchLaterProtocol* screen) : presenter(screen) {}

    WeakRef<LatestReleaseWatchLaterProtocol> presenter;

    void fetchLatestRelease();
    // What a latest-release reply shows: its tracks as songs, or the
    // failure's text ("result error" when it has none).
    void latestReleaseAnswered(const std::optional<LatestReleseResponse>& reply,
                               const std::optional<QString>& error);
    // A store that cannot be read leaves the shown list as it is.
    void fetchWatchLater();
    // Takes the video off the list in the store, then reads the list again.
    void removeWatchLater(const QString& videoId);

    // A song plays the whole list from it; a video opens the video player on
    // the whole list at it; any other item, or a row outside the list, leads
    // nowhere.
    static void open(const QList<SongDataModel>& list, qint64 index, MainCoordinator& coordinator);

private:
    quint64 latestQuestion_ = 0;
};

}  // namespace varnoli
