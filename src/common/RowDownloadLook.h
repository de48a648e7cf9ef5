#pragma once

#include "models/SongDataModel.h"

#include <QObject>
#include <QString>

#include <optional>

namespace varnoli {

class CircularProgress;

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// The download look of a list row, a child of the row: the downloaded mark,
// or a progress ring in place of the more button while the item's download
// runs. It follows a running download by swapping the task's progress and
// completion handlers for its own, which only change the look: the download
// flow stores finished downloads and reports them (common/ItemDownload.h).
class RowDownloadLook : public QObject {
    Q_OBJECT

public:
    RowDownloadLook(ui::ImageView& mark, CircularProgress& ring, ui::Button& more, QObject& row);

    // The downloaded look when the store holds the item's record; otherwise
    // the plain look, followed by the ring once its running download reports.
    void check(const SongDataModel& item);
    // Mark and ring hidden, more button shown.
    void showPlain();

private:
    // Takes over the handlers of the download running under `key`; false
    // when there is none.
    bool follow(const QString& key);
    void showDownloaded();
    void hideProgress();
    // Whether the row still shows the item downloading under `key`.
    bool shows(const QString& key) const { return key_ == key; }

    ui::ImageView& mark_;
    CircularProgress& ring_;
    ui::Button& more_;
    // The key of the item last checked, if it has one.
    std::optional<QString> key_;
};

}  // namespace varnoli
