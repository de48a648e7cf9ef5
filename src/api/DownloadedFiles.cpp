#include "api/DownloadedFiles.h"

#include "core/Log.h"
#include "platform/DownloadedFiles.h"

#include <QUrl>

namespace varnoli {

std::pair<bool, QString> checkFileExists(const QString& urlName) {
    const std::optional<QString> path = platform::downloadedFilePath(urlName);
    if (!path) {
        return {false, QString()};
    }
    const QUrl fileUrl = QUrl::fromLocalFile(*path);
    log(LogLevel::info, QStringLiteral("VARNOLI LOG checking file exist for ->") + fileUrl.toString());
    if (platform::isPlainFile(*path)) {
        return {true, fileUrl.toString(QUrl::FullyEncoded)};
    }
    return {false, QStringLiteral("empty")};
}

void removeItemFromDirectory(const QString& urlName) {
    // An item without a play URL never had a file: nothing to say.
    if (auto removed = platform::removeDownloadedFile(urlName); !removed && !urlName.isEmpty()) {
        log(LogLevel::alert, removed.error());
    }
}

}  // namespace varnoli
