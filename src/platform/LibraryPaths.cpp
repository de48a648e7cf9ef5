/*
 * Resolves the library's folders and files under one root: the root set through setRoot, guarded
 * by a mutex, or else a "varnoli" folder in the application's data folder. Each call rebuilds its
 * path from root(), and root() and the named folders are made owner-only on every call, so a
 * folder removed in the meantime comes back. The two files are only named here and never created.
 */
#include "platform/LibraryPaths.h"

#include "platform/OwnerOnly.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace varnoli::platform {

namespace {

QMutex& rootMutex() {
    static QMutex mutex;
    return mutex;
}

QString& configuredRoot() {
    static QString root;
    return root;
}

// The path is returned whatever `make` reports.
QString folder(const QString& name, bool (*make)(const QString& path) = makeOwnerOnlyFolder) {
    const QString path = QDir(LibraryPaths::root()).filePath(name);
    make(path);
    return path;
}

}  // namespace

QString LibraryPaths::root() {
    QString root;
    {
        QMutexLocker lock(&rootMutex());
        root = configuredRoot();
    }
    // Empty means either nothing has been set yet or setRoot was given an empty text.
    if (root.isEmpty()) {
        root = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                   .filePath(QStringLiteral("varnoli"));
    }
    makeOwnerOnlyFolder(root);
    return root;
}

QString LibraryPaths::downloadsFolder() {
    // The user may have linked it to a folder of their own, which others may read.
    return folder(QStringLiteral("Downloads"), makeOwnerOnlyFolderUnlessLinked);
}

QString LibraryPaths::downloadsInFlightFolder() {
    return folder(QStringLiteral("DownloadsInFlight"));
}

QString LibraryPaths::storeFile() {
    return QDir(root()).filePath(QStringLiteral("OfflineDatabase.sqlite"));
}

QString LibraryPaths::settingsFile() {
    return QDir(root()).filePath(QStringLiteral("Settings.ini"));
}

QString LibraryPaths::cacheFolder() {
    return folder(QStringLiteral("Caches"));
}

void LibraryPaths::setRoot(const QString& root) {
    QMutexLocker lock(&rootMutex());
    configuredRoot() = root;
}

}  // namespace varnoli::platform
