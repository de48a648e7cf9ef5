/*
 * Reads the three override settings on each call to current, and picks the biography text the page
 * shows for an artist.
 */
#include "screens/artist-details/BiographyOverrides.h"

#include "platform/HostSettings.h"

namespace varnoli {

BiographyOverrides BiographyOverrides::current() {
    // A key the host never set reads as an empty string or an empty list, so by default nothing is
    // overridden or hidden.
    const auto settings = platform::openHostSettings();
    return {settings->value(QStringLiteral("varnoli/biographyOverrideName")).toString(),
            settings->value(QStringLiteral("varnoli/biographyOverrideText")).toString(),
            settings->value(QStringLiteral("varnoli/hiddenBiographyNames")).toStringList()};
}

std::optional<QString> BiographyOverrides::biographyToShow(const std::optional<QString>& artistName,
                                                           const QString& fetched) const {
    if (!artistName) {
        return std::nullopt;
    }
    // The named override is checked before the hidden list, so it wins even when the same name is
    // also hidden. An empty overrideName never matches.
    if (!overrideName.isEmpty() && *artistName == overrideName) {
        return overrideText;
    }
    if (hiddenNames.contains(*artistName)) {
        return std::nullopt;
    }
    return fetched;
}

}  // namespace varnoli
