#pragma once

#include "StubProvider.h"

namespace varnoli::stub {

// Registers every route of the demo catalogue, one family at a time.
void registerCatalogue(RouteTable& routes);

// Sign-in of the content provider (any non-empty bearer signs in, except
// "invalid", which is refused with 401) and the operator token by phone number.
void registerSignInRoutes(RouteTable& routes);

// Home feed and sections, albums, single tracks, radio and the latest releases.
void registerCatalogueRoutes(RouteTable& routes);
// Popular artists and each artist's songs, albums and own playlist.
void registerArtistRoutes(RouteTable& routes);
// Keyword search over the whole catalogue, and the top-trending lists.
void registerSearchRoutes(RouteTable& routes);
// Curated playlists, and the user's own playlists, which keep their changes.
void registerPlaylistRoutes(RouteTable& routes);
// Podcast shows and episodes.
void registerPodcastRoutes(RouteTable& routes);
// The podcast landing page and the featured podcasts, made from the catalogue's episodes.
void registerPodcastLandingRoutes(RouteTable& routes);
// The artist-information service's biographies under "/2.0/".
void registerArtistInfoRoutes(RouteTable& routes);
void registerFavouriteRoutes(RouteTable& routes);
// Streaming and download addresses: a generated tone per track (a generated
// video for names under "video/"), refused
// without a session (401, or 400 for downloads), for names under "premium/"
// (402) and "restricted/" (409); an empty name gets a message and no address.
void registerStreamingRoutes(RouteTable& routes);
// The generated tones themselves, a few seconds of WAV per track name.
void registerAudioRoutes(RouteTable& routes);
// The URL of the generated tone of `track`, on the host the request reached.
std::string generatedAudioUrl(const RecordedRequest& request, const std::string& track);
// The generated videos: a few seconds of motion JPEG with a tone in an AVI,
// different per name.
void registerVideoRoutes(RouteTable& routes);
std::string generatedVideoUrl(const RecordedRequest& request, const std::string& name);
// A generated media body, answered as partial content to a range request.
Reply mediaReply(const RecordedRequest& request, std::string body, std::string contentType);
// `path` on the host the request reached, with `name` as its query.
std::string generatedMediaUrl(const RecordedRequest& request, std::string_view path, const std::string& name);
// Artwork under "/media/images/": a generated PNG per catalogue item at the
// size its address names ("300/track/71001.png"), 300 pixels when it names none.
void registerImageRoutes(RouteTable& routes);
// The caller-tune page links and the operator's caller-tune API under "/rbt/api".
void registerCallerTuneRoutes(RouteTable& routes);
// The operator's caller-tune web pages under "/pwa/", and their addresses on
// the host the request reached ("/pwa/close" is the return address).
void registerCallerTuneWebApp(RouteTable& routes);
std::string callerTunePageUrl(const RecordedRequest& request, const std::string& path);
// Listening history, live podcasts, section clicks, sessions, downloads and
// the play-status ping: every JSON object is accepted.
void registerTrackingRoutes(RouteTable& routes);
// A file of any size under "/media/generated?bytes=N", made while it is sent.
void registerGeneratedFileRoutes(RouteTable& routes);

}  // namespace varnoli::stub
