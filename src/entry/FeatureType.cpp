/*
 * Translates between FeatureType values and their raw codes through one table, searched linearly
 * in both directions so the two lookups always agree.
 */
#include <varnoli/FeatureType.h>

#include <array>
#include <utility>

namespace varnoli {

namespace {
constexpr std::array<std::pair<FeatureType, const char16_t*>, 6> kCodes{{
    {FeatureType::LATEST_RELEASE, u"RC201"},
    {FeatureType::PODCAST, u"RC202"},
    {FeatureType::POPULAR_ARTIST, u"RC203"},
    {FeatureType::POPULAR_VIDEO, u"RC204"},
    {FeatureType::PIVORELL, u"BNMAIN01"},
    {FeatureType::PIVORELL_TOP_100, u"BNALL01"},
}};
}  // namespace

std::optional<FeatureType> featureTypeFromRawValue(QStringView raw) {
    for (const auto& [type, code] : kCodes) {
        if (raw == QStringView(code)) {
            return type;
        }
    }
    // Codes match exactly, case included; anything else is no feature.
    return std::nullopt;
}

QString rawValue(FeatureType type) {
    for (const auto& [candidate, code] : kCodes) {
        if (candidate == type) {
            return QString::fromUtf16(code);
        }
    }
    // A type missing from the table gives the empty text.
    return {};
}

}  // namespace varnoli
