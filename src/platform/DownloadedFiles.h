#pragma once

#include <QString>

#include <expected>
#include <optional>

namespace varnoli::platform {

// Downloaded media files live directly in the library's downloads folder,
// each named by the safe file name of the item's whole play URL path: one
// name per item, used to write, find and remove its file. Nothing outside
// that folder is ever looked at or removed.

// `fileName` inside `folder`, joined as plain paths: QDir would take a name
// that starts with ":" for a resource path.
QString pathInFolder(const QString& folder, const QString& fileName);

// Where the item's file is written, or nothing when the play URL names no
// safe file.
std::optional<QString> downloadedFilePath(const QString& playUrl);

// True when `path` is a plain file: a link could lead out of the folder.
bool isPlainFile(const QString& path);

// The item's file, when it is a plain file under the item's name.
std::optional<QString> findDownloadedFile(const QString& playUrl);

// Deletes the item's file. Only a plain file is removed; otherwise nothing
// is and the reason comes back.
std::expected<void, QString> removeDownloadedFile(const QString& playUrl);

// Gives the plain file `from` of the downloads folder the safe name `to`.
// False, and nothing changes, when there is no such file or something goes
// by `to` already; the reason when the rename fails.
std::expected<bool, QString> renameDownloadedFile(const QString& from, const QString& to);

}  // namespace varnoli::platform
