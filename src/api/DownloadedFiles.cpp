#include "api/DownloadedFiles.h"

#include "core/Log.h"
#include "platform/DownloadedFiles.h"
#include "platform/Url.h"

#include <QHash>
#include <QSet>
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

void renameEarlierDownloads(const QList<SongDataModel>& downloads) {
    QSet<QString> ownNames;
    // Earlier name -> the play URLs of the items that would have had it. An
    // item whose URL makes no name of its own today still claims its earlier one.
    QHash<QString, QSet<QString>> claims;
    for (const SongDataModel& download : downloads) {
        if (!download.playURL) {
            continue;
        }
        if (const std::optional<QString> own = platform::safeFileName(*download.playURL)) {
            ownNames.insert(*own);
        }
        claims[platform::lastPathComponent(QUrl(*download.playURL))].insert(*download.playURL);
    }
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        const std::optional<QString> own =
            claim->size() == 1 ? platform::safeFileName(*claim->cbegin()) : std::nullopt;
        if (!own || ownNames.contains(claim.key())) {
            continue;
        }
        const std::expected<bool, QString> renamed = platform::renameDownloadedFile(claim.key(), *own);
        if (!renamed) {
            log(LogLevel::alert, renamed.error());
        } else if (*renamed) {
            log(LogLevel::info,
                QStringLiteral("Renamed the earlier download %1 to %2").arg(claim.key(), *own));
        }
    }
}

}  // namespace varnoli
