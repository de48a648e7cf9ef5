#include "platform/DownloadedFiles.h"

#include "platform/LibraryPaths.h"
#include "platform/Url.h"

#include <QFile>
#include <QFileInfo>

namespace varnoli::platform {

namespace {

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The first of the item's names that something in the folder goes by.
std::optional<QString> takenPath(const QString& playUrl) {
    const std::optional<QString> path = downloadedFilePath(playUrl);
    if (!path || isTaken(*path)) {
        return path;
    }
    const QString earlierName = lastPathComponent(QUrl(playUrl));
    if (!isSafeFileName(earlierName)) {
        return std::nullopt;
    }
    const QString earlierPath = pathInFolder(LibraryPaths::downloadsFolder(), earlierName);
    return isTaken(earlierPath) ? std::optional(earlierPath) : std::nullopt;
}

}  // namespace

QString pathInFolder(const QString& folder, const QString& fileName) {
    return folder + u'/' + fileName;
}

std::optional<QString> downloadedFilePath(const QString& playUrl) {
    const std::optional<QString> name = safeFileName(playUrl);
    if (!name) {
        return std::nullopt;
    }
    return pathInFolder(LibraryPaths::downloadsFolder(), *name);
}

bool isPlainFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

std::optional<QString> findDownloadedFile(const QString& playUrl) {
    const std::optional<QString> path = takenPath(playUrl);
    return path && isPlainFile(*path) ? path : std::nullopt;
}

std::expected<void, QString> removeDownloadedFile(const QString& playUrl) {
    const std::optional<QString> path = downloadedFilePath(playUrl);
    if (!path) {
        return std::unexpected(QStringLiteral("Not removing a download with no safe file name: ") + playUrl);
    }
    const std::optional<QString> taken = takenPath(playUrl);
    if (!taken) {
        return std::unexpected(QStringLiteral("No downloaded file to remove at ") + *path);
    }
    if (!isPlainFile(*taken)) {
        return std::unexpected(QStringLiteral("Not removing a download that is not a regular file: ") +
                               *taken);
    }
    QFile file(*taken);
    if (!file.remove()) {
        return std::unexpected(file.errorString());
    }
    return {};
}

}  // namespace varnoli::platform
