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
    log(LogLevel::info,
        QStringLiteral("VARNOLI LOG checking file exist for ->") + QUrl::fromLocalFile(*path).toString());
    if (const std::optional<QString> found = platform::findDownloadedFile(urlName)) {
        return {true, QUrl::fromLocalFile(*found).toString(QUrl::FullyEncoded)};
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
