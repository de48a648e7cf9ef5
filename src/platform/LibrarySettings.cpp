#include "platform/LibrarySettings.h"

#include "platform/LibraryPaths.h"
#include "platform/OwnerOnly.h"

namespace varnoli::platform {

std::unique_ptr<QSettings> openLibrarySettings() {
    // QSettings rewrites the file through a temporary one that keeps the
    // existing file's mode, so the file is made owner-only before its first write.
    const QString file = LibraryPaths::settingsFile();
    makeOwnerOnlyFile(file);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace varnoli::platform
