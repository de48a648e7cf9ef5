#pragma once

#include <QStringView>

#include <optional>

namespace varnoli {

// The kinds of podcast home section: a section's code read as it is, letter
// case included; any other code names no kind.
enum class PodcastPatchType { PP, TN, SS, unknown };

inline std::optional<PodcastPatchType> podcastPatchType(QStringView code) {
    if (code == u"PP") {
        return PodcastPatchType::PP;
    }
    if (code == u"TN") {
        return PodcastPatchType::TN;
    }
    if (code == u"SS") {
        return PodcastPatchType::SS;
    }
    if (code == u"unknown") {
        return PodcastPatchType::unknown;
    }
    return std::nullopt;
}

}  // namespace varnoli
