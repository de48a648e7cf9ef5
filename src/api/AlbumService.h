#pragma once

#include "api/APIServiceCore.h"
#include "models/catalogue/AlbumSongsResponse.h"

namespace varnoli {

// An album's tracks and details.
class APIServiceCore::AlbumService {
public:
    // Opens a shared album.
    static void getAlbumDetails(const QString& id, ResultCompletion<AlbumSongsResponse> complete,
                                const QObject* context = nullptr);
    // Fills the album page.
    static void getAlbumContent(const QString& id, PairCompletion<AlbumSongsResponse> complete,
                                const QObject* context = nullptr);
};

}  // namespace varnoli
