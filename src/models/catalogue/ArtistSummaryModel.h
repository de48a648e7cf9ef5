#pragma once

#include "platform/json/Codec.h"

#include <QString>

namespace varnoli {

// Of the artist-information service's reply only the path
// artist.bio.summary is read; everything else in it is ignored.
struct Bio {
    QString summary;

    static constexpr auto jsonFields() { return std::tuple{json::field("summary", &Bio::summary)}; }
};

struct ArtistSummary {
    Bio bio;

    static constexpr auto jsonFields() { return std::tuple{json::field("bio", &ArtistSummary::bio)}; }
};

// Reply of the artist-biography request.
struct ArtistSummaryModel {
    ArtistSummary artist;

    static constexpr auto jsonFields() {
        return std::tuple{json::field("artist", &ArtistSummaryModel::artist)};
    }
};

}  // namespace varnoli
