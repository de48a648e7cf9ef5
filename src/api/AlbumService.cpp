/*
 * Two album requests on the same id, each percent-encoding the id into the query so that any text
 * stays a single query value.
 */
#include "api/AlbumService.h"

namespace varnoli {

using platform::percentEncodedQueryValue;

// Reports in the result shape, so the caller receives the whole HttpError, not only its
// description.
void APIServiceCore::AlbumService::getAlbumDetails(const QString& id,
                                                   ResultCompletion<AlbumSongsResponse> complete,
                                                   const QObject* context) {
    sendResult<AlbumSongsResponse>({.urlText = baseURL() + QStringLiteral("/album/GetAlbumDetailsFC?id=") +
                                               percentEncodedQueryValue(id)},
                                   std::move(complete), context);
}

// Reports in the pair shape: on failure only the error's description reaches the caller. The
// path's letter case differs from getAlbumDetails.
void APIServiceCore::AlbumService::getAlbumContent(const QString& id,
                                                   PairCompletion<AlbumSongsResponse> complete,
                                                   const QObject* context) {
    sendPair<AlbumSongsResponse>(
        {.urlText = baseURL() + QStringLiteral("/Album/GetAlbumContent?id=") + percentEncodedQueryValue(id)},
        std::move(complete), context);
}

}  // namespace varnoli
