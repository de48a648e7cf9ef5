#pragma once

#include <QString>

namespace varnoli::platform {

// The folders the library writes to; it writes nowhere else. All live under
// one root: the application's data folder unless set otherwise (tests set a
// temporary folder). The folders are made owner-only (platform/OwnerOnly.h),
// all but a downloads folder the user replaced with a link to one of their
// own, which keeps its mode.
class LibraryPaths {
public:
    // Created on first use.
    static QString root();
    static QString downloadsFolder();
    // Where the download manager notes the downloads it has begun and not
    // settled; outside the downloads folder, which may be the user's.
    static QString downloadsInFlightFolder();
    static QString storeFile();
    // The library's own settings: session token, session times, recent
    // searches, favourites-synced flag.
    static QString settingsFile();
    static QString cacheFolder();

    // Replaces the root; an empty text restores the default.
    static void setRoot(const QString& root);
};

}  // namespace varnoli::platform
