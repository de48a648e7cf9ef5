#pragma once

#include "platform/json/Codec.h"

#include <tuple>

namespace varnoli {

// The envelope around the catalogue's list replies (tracks, albums, trending
// items, playlists, favourites), in coding order; each reply's member types
// decide which keys it requires.
template <class Reply>
constexpr auto listEnvelopeFields() {
    return std::tuple{
        json::field("status", &Reply::status), json::field("message", &Reply::message),
        json::field("type", &Reply::type),     json::field("fav", &Reply::fav),
        json::field("data", &Reply::data),     json::field("image", &Reply::image),
        json::field("follow", &Reply::follow), json::field("isPaid", &Reply::isPaid),
    };
}

// The envelope of the paged replies: the home feed, a home section and an
// artist's songs.
template <class Reply>
constexpr auto pagedEnvelopeFields() {
    return std::tuple{
        json::field("status", &Reply::status), json::field("message", &Reply::message),
        json::field("data", &Reply::data),     json::field("total", &Reply::total),
        json::field("type", &Reply::type),     json::field("fav", &Reply::fav),
        json::field("image", &Reply::image),   json::field("follow", &Reply::follow),
    };
}

}  // namespace varnoli
