/*
 * Builds the search page's featured artists from a fixed table of identifiers and setting names.
 * Each display name, and the shared image host, is read from settings that are opened once. Each
 * table entry fills the array slot of the same index, and its identifier serves as both content id
 * and artist id.
 */
#include "screens/search/FeaturedArtists.h"

#include "platform/HostSettings.h"

namespace varnoli {

namespace {

struct Featured {
    const char* contentID;
    const char* nameKey;
    const char* nameVariable;
    const char* defaultName;
};

constexpr std::array kFeatured{
    Featured{"436", "featuredArtistOne", "VARNOLI_FEATURED_ARTIST_ONE", "Rumi Haddad"},
    Featured{"437", "featuredArtistTwo", "VARNOLI_FEATURED_ARTIST_TWO", "Kestra"},
    Featured{"19", "featuredArtistThree", "VARNOLI_FEATURED_ARTIST_THREE", "Oren"},
};

}  // namespace

std::array<ArtistDataModel, 3> featuredArtists() {
    const auto host = platform::openHostSettings();
    const QString imageHost =
        platform::configuredValue(*host, "contentImageBaseUrl", "VARNOLI_CONTENT_IMAGE_BASE_URL",
                                  QStringLiteral("https://images.varnoli.example/"));
    std::array<ArtistDataModel, 3> artists;
    for (std::size_t i = 0; i < kFeatured.size(); ++i) {
        const Featured& entry = kFeatured[i];
        const QString name = platform::configuredValue(*host, entry.nameKey, entry.nameVariable,
                                                       QString::fromUtf8(entry.defaultName));
        const QString id = QString::fromLatin1(entry.contentID);
        ArtistDataModel& artist = artists[i];
        artist.contentType = QStringLiteral("A");
        artist.contentID = id;
        artist.artistID = id;
        artist.artistName = name;
        // The host is prefixed as it is, so it must end in a slash as the default does. The name
        // loses its spaces, so a name "Ab Cd" gives ArtistPreviewImageFile/AbCd_<$size$>.jpg after
        // the host.
        artist.image = imageHost + QStringLiteral("ArtistPreviewImageFile/") + QString(name).remove(u' ') +
                       QStringLiteral("_<$size$>.jpg");
    }
    return artists;
}

}  // namespace varnoli
