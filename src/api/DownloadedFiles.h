#pragma once

#include <QString>

#include <utility>

namespace varnoli {

// The downloaded file of an item, as the store and the player ask for it;
// the files themselves are the platform's (platform/DownloadedFiles.h).

// (true, the file's URL text) when the item's file is there; (false, "empty")
// when it is not; (false, "") when the play URL names no safe file.
std::pair<bool, QString> checkFileExists(const QString& urlName);

// Deletes the item's file. Only a regular file is removed; anything else, a
// missing file included, is logged and left alone.
void removeItemFromDirectory(const QString& urlName);

}  // namespace varnoli
