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

QString folder(const QString& name) {
    const QString path = QDir(LibraryPaths::root()).filePath(name);
    makeOwnerOnlyFolder(path);
    return path;
}

}  // namespace

QString LibraryPaths::root() {
    QString root;
    {
        QMutexLocker lock(&rootMutex());
        root = configuredRoot();
    }
    if (root.isEmpty()) {
        root = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                   .filePath(QStringLiteral("varnoli"));
    }
    makeOwnerOnlyFolder(root);
    return root;
}

QString LibraryPaths::downloadsFolder() {
    return folder(QStringLiteral("Downloads"));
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
