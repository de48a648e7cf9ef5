#pragma once

#include "common/DownloadFollower.h"
#include "models/SongDataModel.h"

#include <QObject>
#include <QString>

namespace varnoli {

class CircularProgress;

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// The download look of a list row, a child of the row: the downloaded mark,
// or a progress ring in place of the more button while the item's download
// runs. It follows the download of the item the row shows and only changes
// the look: the download flow stores finished downloads and reports them
// (common/ItemDownload.h).
class RowDownloadLook : public QObject {
    Q_OBJECT

public:
    RowDownloadLook(ui::ImageView& mark, CircularProgress& ring, ui::Button& more, QObject& row);

    // The downloaded look when the store holds the item's record; otherwise
    // the plain look, followed by the ring once its running download reports.
    // Whatever the row showed before is no longer followed.
    void check(const SongDataModel& item);
    // Follows nothing; mark and ring hidden, more button shown.
    void forget();

private:
    // Follows the download running under `key`; false when there is none.
    bool follow(const QString& key);
    void showPlain();
    void showDownloaded();
    void hideProgress();

    ui::ImageView& mark_;
    CircularProgress& ring_;
    ui::Button& more_;
    DownloadFollower follower_{*this};
};

}  // namespace varnoli
