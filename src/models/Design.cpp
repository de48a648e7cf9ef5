/*
 * Maps each design case to its raw text through one table indexed by the case, so the table order
 * must follow the enum order.
 */
#include "models/Design.h"

#include <array>

namespace varnoli {

namespace {

constexpr std::array<QStringView, Design::unknown + 1> kRawValues{
    u"Artist",   u"Playlist", u"Release",     u"Track", u"Podcast",  u"SmallVideo",
    u"pivorell", u"download", u"PodcastLive", u"Show",  u"Discover", u"unknown",
};

}  // namespace

std::optional<Design> Design::fromRawValue(QStringView rawValue) {
    // The loop includes unknown, so the literal text "unknown" reads back as that case and not as
    // nothing.
    for (int kind = artist; kind <= unknown; ++kind) {
        if (rawValue == kRawValues[kind]) {
            return Design(static_cast<Case>(kind));
        }
    }
    return std::nullopt;
}

QString Design::rawValue() const {
    return kRawValues[value_].toString();
}

}  // namespace varnoli
