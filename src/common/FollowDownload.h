#pragma once

#include <QString>

#include <functional>

class QObject;

namespace varnoli {

// How a row shows the download of the item it follows. Every part is
// called only while the row lives.
struct DownloadRowLook {
    // Whether the row still shows the item downloading under the key.
    std::function<bool()> showsItem;
    std::function<void(double fraction)> showProgress;
    std::function<void()> showDownloaded;
    // The row has since been given another item.
    std::function<void()> showOtherItem;
};

// Gives the download running under `key`, if there is one, progress and
// completion handlers that change `row`'s look and nothing else: the download
// flow stores the record and reports the download (common/ItemDownload.h),
// whichever row shows the item by then. False when no download runs under
// `key`; the row then keeps its look.
bool followDownload(const QString& key, const QObject& row, DownloadRowLook look);

}  // namespace varnoli
