#include "api/DownloadedFiles.h"

#include "core/Log.h"
#include "platform/DownloadedFiles.h"
#include "platform/Url.h"

#include <QHash>
#include <QSet>
#include <QUrl>

namespace varnoli {

namespace {

// The items that would have had one earlier name. An item is known by its
// own file name, so links that differ only in host or query are one item;
// one whose URL makes no name claims all the same, and so makes the claim
// shared.
struct Claimants {
    QSet<QString> ownNames;
    bool claimedByUnnamable = false;

    // The own name of the one item claiming, when there is exactly one.
    std::optional<QString> soleOwnName() const {
        if (ownNames.size() != 1 || claimedByUnnamable) {
            return std::nullopt;
        }
        return *ownNames.cbegin();
    }
};

}  // namespace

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
    QHash<QString, Claimants> claims;
    for (const SongDataModel& download : downloads) {
        if (!download.playURL) {
            continue;
        }
        Claimants& claimants = claims[platform::lastPathComponent(QUrl(*download.playURL))];
        if (const std::optional<QString> own = platform::safeFileName(*download.playURL)) {
            ownNames.insert(*own);
            claimants.ownNames.insert(*own);
        } else {
            claimants.claimedByUnnamable = true;
        }
    }
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        const std::optional<QString> own = claim->soleOwnName();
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
