#pragma once

#include "api/APIServiceCore.h"
#include "models/catalogue/AlbumResponse.h"
#include "models/catalogue/ArtistBanarResponse.h"
#include "models/catalogue/ArtistSongResponse.h"
#include "models/catalogue/PopularArtistResponse.h"

namespace varnoli {

// The artist screens' requests, and the biography from the outside
// artist-information service.
class APIServiceCore::ArtisService {
public:
    // Empties the shared URL cache first. A reply still found there right
    // after (stored meanwhile by another thread) completes at once, on the
    // calling thread.
    static void getPopularArtist(PairCompletion<PopularArtistResponse> complete,
                                 const QObject* context = nullptr);
    static void getArtistContent(const QString& id, PairCompletion<ArtistSongResponse> complete,
                                 const QObject* context = nullptr);
    static void getArtistAlbums(const QString& id, PairCompletion<AlbumResponse> complete,
                                const QObject* context = nullptr);
    // A reply without a playlist id completes with neither reply nor error.
    static void getArtistPlaylist(const QString& id, PairCompletion<ArtistBanarResponse> complete,
                                  const QObject* context = nullptr);
    // The biography text without the service's trailing link, or
    // "No Biography found" when nothing is left.
    static void getArtistBio(const QString& name, PairCompletion<QString> complete,
                             const QObject* context = nullptr);
};

}  // namespace varnoli
