/*
 * Maps an item's play URL to its file in the downloads folder, and finds, removes or renames that
 * file there. Every path is joined by hand from the folder and a safe file name. Before anything
 * changes, isTaken and isPlainFile check what is at that path, so a link or any other entry that
 * is not a plain file is left alone.
 */
#include "platform/DownloadedFiles.h"

#include "platform/LibraryPaths.h"
#include "platform/Url.h"

#include <QFile>
#include <QFileInfo>

namespace varnoli::platform {

namespace {

// Also true for a dangling link, which exists() alone reports as absent because it follows the
// link.
bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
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
    const std::optional<QString> path = downloadedFilePath(playUrl);
    return path && isPlainFile(*path) ? path : std::nullopt;
}

// The three reasons keep apart a name that is not safe, nothing at the path, and something there
// that is not a plain file.
std::expected<void, QString> removeDownloadedFile(const QString& playUrl) {
    const std::optional<QString> path = downloadedFilePath(playUrl);
    if (!path) {
        return std::unexpected(QStringLiteral("Not removing a download with no safe file name: ") + playUrl);
    }
    if (!isTaken(*path)) {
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

std::expected<bool, QString> renameDownloadedFile(const QString& from, const QString& to) {
    if (!isSafeFileName(from) || !isSafeFileName(to)) {
        return false;
    }
    const QString folder = LibraryPaths::downloadsFolder();
    const QString fromPath = pathInFolder(folder, from);
    if (!isPlainFile(fromPath)) {
        return false;
    }
    const QString toPath = pathInFolder(folder, to);
    // A taken `to`, a dangling link included, returns false here instead of surfacing as an error
    // from the rename.
    if (isTaken(toPath)) {
        return false;
    }
    QFile file(fromPath);
    if (!file.rename(toPath)) {
        return std::unexpected(file.errorString());
    }
    return true;
}

}  // namespace varnoli::platform
