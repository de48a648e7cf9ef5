#include "platform/DownloadedFiles.h"

#include "platform/LibraryPaths.h"
#include "platform/Url.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varnoli::platform {

std::optional<QString> downloadedFilePath(const QString& playUrl) {
    const std::optional<QString> name = safeFileName(playUrl);
    if (!name) {
        return std::nullopt;
    }
    return QDir(LibraryPaths::downloadsFolder()).filePath(*name);
}

bool isPlainFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

std::expected<void, QString> removeDownloadedFile(const QString& playUrl) {
    const std::optional<QString> path = downloadedFilePath(playUrl);
    if (!path) {
        return std::unexpected(QStringLiteral("Not removing a download with no safe file name: ") + playUrl);
    }
    const QFileInfo info(*path);
    if (!info.exists() && !info.isSymLink()) {
        return std::unexpected(QStringLiteral("No downloaded file to remove at ") + *path);
    }
    if (!isPlainFile(*path)) {
        return std::unexpected(QStringLiteral("Not removing a download that is not a regular file: ") +
                               *path);
    }
    QFile file(*path);
    if (!file.remove()) {
        return std::unexpected(file.errorString());
    }
    return {};
}

}  // namespace varnoli::platform
