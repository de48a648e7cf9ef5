#pragma once

#include <varnoli/Export.h>

#include <QString>
#include <QStringView>

#include <optional>

namespace varnoli {

// Feature codes accepted by VarnoliZR::openPatch.
enum class FeatureType {
    LATEST_RELEASE,    // "RC201": the latest-release video list
    PODCAST,           // "RC202": the featured-podcast screen
    POPULAR_ARTIST,    // "RC203": the popular-artist list
    POPULAR_VIDEO,     // "RC204": the popular-video list
    PIVORELL,          // "BNMAIN01": the caller-tune top-chart page
    PIVORELL_TOP_100,  // "BNALL01": the caller-tune main page
};

// The case whose code equals `rawValue` exactly (letter case included).
VARNOLI_EXPORT std::optional<FeatureType> featureTypeFromRawValue(QStringView rawValue);

VARNOLI_EXPORT QString rawValue(FeatureType type);

}  // namespace varnoli
