/*
 * Title keys for the search result rows, each paired with its raw text; the values list follows
 * the enumerators' order, seven for seven.
 */
#pragma once

#include "core/LocalizedText.h"

namespace varnoli {

// Titles of the search result rows.
enum class SearchSectionKey { artist, album, video, track, podcastShow, podcastTrack, podcastEpisode };

template <>
struct TextKeyRawValues<SearchSectionKey> {
    static constexpr QStringView values[] = {u"artist",      u"album",        u"video",         u"track",
                                             u"podcastShow", u"podcastTrack", u"podcastEpisode"};
};

}  // namespace varnoli
