#pragma once

#include "api/APIServiceCore.h"
#include "models/ContentType.h"
#include "models/feature/FavouriteFetchResponse.h"

namespace varnoli {

// The user's favourites on the content provider's server.
class APIServiceCore::Favourite {
public:
    using FetchCompletion = ResultCompletion<FavouriteFetchResponse>;

    // GETs the favourites of one content type. `complete` runs once, on the
    // GUI thread, unless `context` is destroyed first. When no URL can be
    // made or nobody has signed in, nothing is sent and `complete` gets a
    // configuration error (also logged at once).
    static void fetchFavouriteBy(ContentType contentType, FetchCompletion complete,
                                 const QObject* context = nullptr);

    // Adds (`add` "POST") or removes (`add` "DELETE") one favourite on the
    // server; the method is sent as given. The outcome is only logged.
    static void addOrDeleteFavorite(const QString& contentId, const QString& contentType, const QString& add);
};

}  // namespace varnoli
