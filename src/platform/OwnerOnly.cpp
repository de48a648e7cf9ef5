#include "platform/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varnoli::platform {

bool makeOwnerOnlyFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        // Made with its final mode, so it is never open to others; a folder
        // made meanwhile by someone else is checked below like any other.
        QDir().mkpath(info.absolutePath());
        QDir().mkdir(path, ownerOnlyFolder);
    }
    return QFileInfo(path).isDir() && QFile::setPermissions(path, ownerOnlyFolder);
}

bool makeOwnerOnlyFolderUnlessLinked(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.isDir() : makeOwnerOnlyFolder(path);
}

bool makeOwnerOnlyFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        // NewOnly refuses to follow a link planted in the file's place.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnlyFile);
    }
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && QFile::setPermissions(path, ownerOnlyFile);
}

bool openOwnerOnly(QFileDevice& file) {
    return file.open(QIODevice::WriteOnly) && file.setPermissions(ownerOnlyFile);
}

}  // namespace varnoli::platform
