#include "api/DownloadedFiles.h"

#include "core/Log.h"
#include "platform/LibraryPaths.h"
#include "platform/Url.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varnoli {

namespace {

// The item's file inside the downloads folder, or nothing for an unsafe name.
std::optional<QString> downloadedFilePath(const QString& urlName) {
    const std::optional<QString> name = platform::safeFileName(urlName);
    if (!name) {
        return std::nullopt;
    }
    return QDir(platform::LibraryPaths::downloadsFolder()).filePath(*name);
}

// A link could lead out of the folder, so only a plain file counts.
bool isRegularFile(const QFileInfo& info) {
    return info.isFile() && !info.isSymLink();
}

}  // namespace

std::pair<bool, QString> checkFileExists(const QString& urlName) {
    const std::optional<QString> path = downloadedFilePath(urlName);
    if (!path) {
        return {false, QString()};
    }
    const QUrl fileUrl = QUrl::fromLocalFile(*path);
    log(LogLevel::info, QStringLiteral("VARNOLI LOG checking file exist for ->") + fileUrl.toString());
    if (isRegularFile(QFileInfo(*path))) {
        return {true, fileUrl.toString(QUrl::FullyEncoded)};
    }
    return {false, QStringLiteral("empty")};
}

void removeItemFromDirectory(const QString& urlName) {
    const std::optional<QString> path = downloadedFilePath(urlName);
    if (!path) {
        if (!urlName.isEmpty()) {
            log(LogLevel::alert,
                QStringLiteral("Not removing a download with no safe file name: ") + urlName);
        }
        return;
    }
    const QFileInfo info(*path);
    if (!info.exists() && !info.isSymLink()) {
        log(LogLevel::alert, QStringLiteral("No downloaded file to remove at ") + *path);
        return;
    }
    if (!isRegularFile(info)) {
        log(LogLevel::alert, QStringLiteral("Not removing a download that is not a regular file: ") + *path);
        return;
    }
    QFile file(*path);
    if (!file.remove()) {
        log(LogLevel::alert, file.errorString());
    }
}

}  // namespace varnoli
