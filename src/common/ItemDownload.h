#pragma once

#include "models/SongDataModel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace varnoli {

// The key an item's download runs under in the download manager, which is
// also its file's name: the safe file name of its play URL. Nothing when the
// item has no play URL or it makes no safe name.
std::optional<QString> downloadKey(const SongDataModel& song);

// What a screen hears of a download it started, while `context` lives.
struct DownloadReports {
    // The transfer has been handed to the download manager, or the item's
    // own transfer runs already.
    std::function<void()> downloadStarted;
    // The transfer has finished and its record is stored.
    std::function<void()> downloadCompleted;
    // The download manager refused the transfer, and none of the item runs:
    // `message` tells the user so.
    std::function<void(const QString& message)> downloadRefused = {};
};

// The one road from an item to a downloaded file: asks the service for the
// item's download URL and hands it to the download manager under the item's
// key. When the transfer succeeds, the record is stored and the download
// history reported exactly once, from the download's settled callback,
// whichever row shows the item by then, or none: rows are only the task's
// observers to change their own look. Failures are logged and store nothing;
// an item without a download key asks for nothing.
void startDownload(const SongDataModel& song, DownloadReports reports = {}, const QObject* context = nullptr);

}  // namespace varnoli
