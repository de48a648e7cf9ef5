#pragma once

// Every reply model the library decodes, each under its own name, which is
// also the name of its sample body in tests/fixtures. Shared by the reply
// tests and the fuzz targets, so a new reply is checked by both.

#include "models/catalogue/AlbumResponse.h"
#include "models/catalogue/AlbumSongsResponse.h"
#include "models/catalogue/ArtistBanarResponse.h"
#include "models/catalogue/ArtistSongResponse.h"
#include "models/catalogue/ArtistSummaryModel.h"
#include "models/catalogue/FavouriteResponse.h"
#include "models/catalogue/LatestReleseResponse.h"
#include "models/catalogue/LogInResponse.h"
#include "models/catalogue/PlayURLResponse.h"
#include "models/catalogue/PlaylistResponse.h"
#include "models/catalogue/PopularArtistResponse.h"
#include "models/catalogue/PopularVideoResponse.h"
#include "models/catalogue/SearchResponse.h"
#include "models/catalogue/SuccessResponse.h"
#include "models/catalogue/TopTrendingResponse.h"
#include "models/catalogue/TrackResponse.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "models/feature/FavouriteFetchResponse.h"
#include "models/feature/FeaturePodcastResponse.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PatchResponse.h"
#include "models/feature/PivorellResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "models/feature/PodcastHomeResponse.h"
#include "models/feature/RBTResponse.h"
#include "models/feature/RBTSetResponse.h"
#include "models/feature/RadioResponse.h"
#include "models/feature/ZRTokenResponse.h"

#include <string_view>
#include <tuple>

namespace varnoli::test {

template <class Model>
struct Reply {
    std::string_view name;
};

inline constexpr std::tuple kEveryReply{
    Reply<AlbumResponse>{"AlbumResponse"},
    Reply<AlbumSongsResponse>{"AlbumSongsResponse"},
    Reply<ArtistBanarResponse>{"ArtistBanarResponse"},
    Reply<ArtistSongResponse>{"ArtistSongResponse"},
    Reply<ArtistSummaryModel>{"ArtistSummaryModel"},
    Reply<FavouriteFetchResponse>{"FavouriteFetchResponse"},
    Reply<FavouriteResponse>{"FavouriteResponse"},
    Reply<FeaturePodcastResponse>{"FeaturePodcastResponse"},
    Reply<HomeResponse>{"HomeResponse"},
    Reply<LatestReleseResponse>{"LatestReleseResponse"},
    Reply<LogInResponse>{"LogInResponse"},
    Reply<PatchResponse>{"PatchResponse"},
    Reply<PivorellResponse>{"PivorellResponse"},
    Reply<PlayURLResponse>{"PlayURLResponse"},
    Reply<PlaylistResponse>{"PlaylistResponse"},
    Reply<PodcastAudioResponse>{"PodcastAudioResponse"},
    Reply<PodcastHomeResponse>{"PodcastHomeResponse"},
    Reply<PopularArtistResponse>{"PopularArtistResponse"},
    Reply<PopularVideoResponse>{"PopularVideoResponse"},
    Reply<RBTResponse>{"RBTResponse"},
    Reply<RBTSetResponse>{"RBTSetResponse"},
    Reply<RadioResponse>{"RadioResponse"},
    Reply<SearchResponse>{"SearchResponse"},
    Reply<SuccessResponse>{"SuccessResponse"},
    Reply<TopTrendingResponse>{"TopTrendingResponse"},
    Reply<TrackResponse>{"TrackResponse"},
    Reply<UserPlaylistResponse>{"UserPlaylistResponse"},
    Reply<ZRTokenResponse>{"ZRTokenResponse"},
};

// Calls visit(reply) with each entry, as in
// `forEveryReply([]<class Model>(const Reply<Model>& reply) { ... })`.
template <class Visit>
constexpr void forEveryReply(Visit&& visit) {
    std::apply([&](const auto&... reply) { (visit(reply), ...); }, kEveryReply);
}

}  // namespace varnoli::test
