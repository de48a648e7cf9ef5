#pragma once

#include <QFileDevice>
#include <QString>

namespace varnoli::platform {

// What the library keeps (session, store, downloads, caches) is the user's
// alone: its folders are 0700 and its files 0600 whatever the process's
// umask, so every folder and file it makes goes through these.

inline constexpr QFileDevice::Permissions ownerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
inline constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes the folder at `path` (with any missing parents) and restricts it to
// its owner. False when there is no folder there afterwards or it cannot be
// restricted.
bool makeOwnerOnlyFolder(const QString& path);

// As makeOwnerOnlyFolder, but a folder that is itself a link is the user's
// own: it keeps the mode they gave it. False when there is no folder there.
bool makeOwnerOnlyFolderUnlessLinked(const QString& path);

// Makes an empty file at `path` when there is none (its folder must exist)
// and restricts it to its owner. False when there is no plain file there
// afterwards or it cannot be restricted.
bool makeOwnerOnlyFile(const QString& path);

// Opens `file` for writing and restricts it to its owner before anything is
// written; for a QSaveFile that is its temporary file, whose mode the final
// one keeps.
bool openOwnerOnly(QFileDevice& file);

}  // namespace varnoli::platform
