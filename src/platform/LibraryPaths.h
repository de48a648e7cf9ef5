#pragma once

#include <QString>

namespace varnoli::platform {

// The folders the library writes to; it writes nowhere else. All live under
// one root: the application's data folder unless set otherwise (tests set a
// temporary folder). The folders are made owner-only (platform/OwnerOnly.h).
class LibraryPaths {
public:
    // Created on first use.
    static QString root();
    static QString downloadsFolder();
    static QString storeFile();
    // The library's own settings: session token, session times, recent
    // searches, favourites-synced flag.
    static QString settingsFile();
    static QString cacheFolder();

    // Replaces the root; an empty text restores the default.
    static void setRoot(const QString& root);
};

}  // namespace varnoli::platform
