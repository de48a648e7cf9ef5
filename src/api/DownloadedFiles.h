#pragma once

#include <QString>

#include <utility>

namespace varnoli {

// Downloaded media files live directly in the library's downloads folder,
// each named by the safe form of the last path component of the item's play
// URL. Nothing outside that folder is ever looked at or removed.

// (true, the file's URL text) when the item's file is there; (false, "empty")
// when it is not; (false, "") when the play URL names no safe file.
std::pair<bool, QString> checkFileExists(const QString& urlName);

// Deletes the item's file. Only a regular file is removed; anything else, a
// missing file included, is logged and left alone.
void removeItemFromDirectory(const QString& urlName);

}  // namespace varnoli
