#pragma once

#include <varnoli/Export.h>

#include <QString>

namespace varnoli {

// The names recorded as the user's "startPoint": the screen an entry call opened.
struct VARNOLI_EXPORT EntryPoint {
    static inline const QString Home = QStringLiteral("HomeVC");
    static inline const QString LatestRelease = QStringLiteral("LatestReleaseWatchLaterVC");
    static inline const QString PopularArtist = QStringLiteral("PopularArtistBrandVC");
    static inline const QString PopularVideo = QStringLiteral("TopTrendingMusicVideoVC");
    static inline const QString Podcast = QStringLiteral("FeaturePodcastVC");
};

}  // namespace varnoli
