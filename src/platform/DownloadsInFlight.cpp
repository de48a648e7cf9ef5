/*
 * Keeps one empty owner-only file for each download in flight, named after the download. Nothing
 * is written there, or read as a note, while the notes' folder is a link.
 */
#include "platform/DownloadsInFlight.h"

#include "platform/DownloadedFiles.h"
#include "platform/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varnoli::platform {

QString DownloadsInFlight::path(const QString& name) const {
    return pathInFolder(folder_, name);
}

bool DownloadsInFlight::isLinked() const {
    return QFileInfo(folder_).isSymLink();
}

void DownloadsInFlight::note(const QString& name) const {
    // A note is written only after the folder exists owner-only and is not a link; if that fails,
    // the download goes unnoted and no failure is reported.
    if (!isLinked() && makeOwnerOnlyFolder(folder_)) {
        makeOwnerOnlyFile(path(name));
    }
}

void DownloadsInFlight::drop(const QString& name) const {
    if (isNoted(name)) {
        QFile::remove(path(name));
    }
}

bool DownloadsInFlight::isNoted(const QString& name) const {
    return !isLinked() && isPlainFile(path(name));
}

void DownloadsInFlight::keepOnly(const QSet<QString>& names) const {
    const QStringList noted = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : noted) {
        if (!names.contains(name)) {
            drop(name);
        }
    }
}

}  // namespace varnoli::platform
