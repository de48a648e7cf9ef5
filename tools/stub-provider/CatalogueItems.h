#pragma once

#include "CatalogueReplies.h"
#include "DemoCatalogue.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace varnoli::stub {

// Sample-data address of a sized picture: "<$size$>/<kind>/<id>".
std::string imageUrl(std::string_view kind, std::string_view id);
// The same address with its size filled in, as replies whose pictures are
// shown at the address given (videos) send it.
std::string completeImageUrl(std::string address);

// A song as the album, artist, playlist, track and trending replies carry
// it; each reply adds its own artist keys.
Json songItem(const demo::Song& song);
// A song as the latest-release reply carries it (lower camel-case keys).
Json latestSongItem(const demo::Song& song);
// A song as a home or search item.
Json contentItem(const demo::Song& song);
// An album as the artist-albums reply carries it.
Json albumItem(const demo::Album& album);

// The songs of the catalogue that satisfy `belongs`, most played first.
template <class Predicate>
std::vector<const demo::Song*> songsWhere(Predicate belongs) {
    std::vector<const demo::Song*> found;
    for (const demo::Song& song : demo::songs()) {
        if (belongs(song)) {
            found.push_back(&song);
        }
    }
    std::ranges::stable_sort(found, std::greater{}, &demo::Song::plays);
    return found;
}

}  // namespace varnoli::stub
