#pragma once

#include "platform/json/Codec.h"

#include <tuple>

namespace varnoli {

// The thirty keys of a content item, in coding order. The home feed item,
// the search hit, the favourite item, the radio station and the popular video
// all carry this set under the same member names; each model's member types
// decide which keys it requires.
template <class Item>
constexpr auto contentItemFields() {
    return std::tuple{
        json::field("ContentID", &Item::contentID),
        json::field("image", &Item::image),
        json::field("imageWeb", &Item::imageWeb),
        json::field("title", &Item::title),
        json::field("ContentType", &Item::contentType),
        json::field("PlayUrl", &Item::playURL),
        json::field("Duration", &Item::duration),
        json::field("fav", &Item::fav),
        json::field("Banner", &Item::banner),
        json::field("NewBanner", &Item::newBanner),
        json::field("PlayCount", &Item::playCount),
        json::field("Type", &Item::type),
        json::field("IsPaid", &Item::isPaid),
        json::field("Seekable", &Item::seekable),
        json::field("TrackType", &Item::trackType),
        json::field("ArtistId", &Item::artistID),
        json::field("Artist", &Item::artist),
        json::field("ArtistImage", &Item::artistImage),
        json::field("AlbumId", &Item::albumID),
        json::field("AlbumName", &Item::albumName),
        json::field("AlbumImage", &Item::albumImage),
        json::field("PlayListId", &Item::playListID),
        json::field("PlayListName", &Item::playListName),
        json::field("PlayListImage", &Item::playListImage),
        json::field("CreateDate", &Item::createDate),
        json::field("RootId", &Item::rootID),
        json::field("RootType", &Item::rootType),
        json::field("TeaserUrl", &Item::teaserURL),
        json::field("Follower", &Item::follower),
        json::field("ClientValue", &Item::clientValue),
    };
}

}  // namespace varnoli
