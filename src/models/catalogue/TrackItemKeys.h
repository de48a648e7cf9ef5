#pragma once

#include "platform/json/Codec.h"

#include <tuple>

namespace varnoli {

// The keys of a catalogue track in groups, shared by the single track, the
// artist's album and song, the album and playlist tracks, the trending item
// and the user playlist song. Each model joins the groups in its own coding
// order; its member types decide which keys it requires.

// "ContentID", "image", "title", "ContentType", "PlayUrl": how every track begins.
template <class Item>
constexpr auto trackHeadFields() {
    return std::tuple{
        json::field("ContentID", &Item::contentID), json::field("image", &Item::image),
        json::field("title", &Item::title),         json::field("ContentType", &Item::contentType),
        json::field("PlayUrl", &Item::playURL),
    };
}

// "duration", "copyright", "labelname", "releaseDate", "fav"; the latest-release
// item spells these the same way.
template <class Item>
constexpr auto trackDetailFields() {
    return std::tuple{
        json::field("duration", &Item::duration),
        json::field("copyright", &Item::copyright),
        json::field("labelname", &Item::labelname),
        json::field("releaseDate", &Item::releaseDate),
        json::field("fav", &Item::fav),
    };
}

// "AlbumId", "ArtistId": the ids of the track's album and artist.
template <class Item>
constexpr auto trackAlbumArtistFields() {
    return std::tuple{json::field("AlbumId", &Item::albumID), json::field("ArtistId", &Item::artistID)};
}

// The whole track key set, its artist's name under `artistName` ("artist"
// or "artistname", depending on the reply).
template <class Item, class Member>
constexpr auto trackItemFields(json::Field<Item, Member> artistName) {
    return std::tuple_cat(trackHeadFields<Item>(), std::tuple{artistName}, trackDetailFields<Item>(),
                          trackAlbumArtistFields<Item>());
}

}  // namespace varnoli
