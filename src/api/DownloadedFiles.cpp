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
    // Earlier name -> the own names of the items that would have had it.
    QHash<QString, QSet<QString>> claims;
    for (const SongDataModel& download : downloads) {
        const std::optional<QString> own =
            download.playURL ? platform::safeFileName(*download.playURL) : std::nullopt;
        if (!own) {
            continue;
        }
        ownNames.insert(*own);
        const QString earlier = platform::lastPathComponent(QUrl(*download.playURL));
        if (earlier != *own) {
            claims[earlier].insert(*own);
        }
    }
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        if (claim->size() != 1 || ownNames.contains(claim.key())) {
            continue;
        }
        const QString& own = *claim->cbegin();
        const std::expected<bool, QString> renamed = platform::renameDownloadedFile(claim.key(), own);
        if (!renamed) {
            log(LogLevel::alert, renamed.error());
        } else if (*renamed) {
            log(LogLevel::info,
                QStringLiteral("Renamed the earlier download %1 to %2").arg(claim.key(), own));
        }
    }
}

}  // namespace varnoli
