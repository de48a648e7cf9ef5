#pragma once

#include <QString>

#include <expected>
#include <optional>

namespace varnoli::platform {

// Downloaded media files live directly in the library's downloads folder,
// each named by the safe file name of the item's whole play URL path. Nothing
// outside that folder is ever looked at or removed.

// `fileName` inside `folder`, joined as plain paths: QDir would take a name
// that starts with ":" for a resource path.
QString pathInFolder(const QString& folder, const QString& fileName);

// Where the item's file is written, or nothing when the play URL names no
// safe file.
std::optional<QString> downloadedFilePath(const QString& playUrl);

// True when `path` is a plain file: a link could lead out of the folder.
bool isPlainFile(const QString& path);

// The item's file as it is found: under its own name, or else under the last
// path component of its play URL, the name earlier versions gave it, so
// their downloads still play. Nothing unless that is a plain file.
std::optional<QString> findDownloadedFile(const QString& playUrl);

// Deletes the item's file, found as above. Only a plain file is removed;
// otherwise nothing is and the reason comes back.
std::expected<void, QString> removeDownloadedFile(const QString& playUrl);

}  // namespace varnoli::platform
