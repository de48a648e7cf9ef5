#include "api/AlbumService.h"

namespace varnoli {

using platform::percentEncodedQueryValue;

void APIServiceCore::AlbumService::getAlbumDetails(const QString& id,
                                                   ResultCompletion<AlbumSongsResponse> complete) {
    sendResult<AlbumSongsResponse>({.urlText = baseURL() + QStringLiteral("/album/GetAlbumDetailsFC?id=") +
                                               percentEncodedQueryValue(id)},
                                   std::move(complete));
}

void APIServiceCore::AlbumService::getAlbumContent(const QString& id,
                                                   PairCompletion<AlbumSongsResponse> complete) {
    sendPair<AlbumSongsResponse>(
        {.urlText = baseURL() + QStringLiteral("/Album/GetAlbumContent?id=") + percentEncodedQueryValue(id)},
        std::move(complete));
}

}  // namespace varnoli
