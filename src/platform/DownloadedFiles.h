#pragma once

#include <QString>

#include <expected>
#include <optional>

namespace varnoli::platform {

// Downloaded media files live directly in the library's downloads folder,
// each named by the safe form of the item's play URL. Nothing outside that
// folder is ever looked at or removed.

// The item's file inside the downloads folder, or nothing when the play URL
// names no safe file.
std::optional<QString> downloadedFilePath(const QString& playUrl);

// True when `path` is a plain file: a link could lead out of the folder.
bool isPlainFile(const QString& path);

// Deletes the item's file. Only a plain file is removed; otherwise nothing is
// and the reason comes back.
std::expected<void, QString> removeDownloadedFile(const QString& playUrl);

}  // namespace varnoli::platform
