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
    // GUI thread, for every request sent, unless `context` is destroyed first.
    // Nothing is sent, `complete` never runs and false is returned when no URL
    // can be made or nobody has signed in (both logged).
    static bool fetchFavouriteBy(ContentType contentType, FetchCompletion complete,
                                 const QObject* context = nullptr);

    // Adds (`add` "POST") or removes (`add` "DELETE") one favourite on the
    // server; the method is sent as given. The outcome is only logged.
    static void addOrDeleteFavorite(const QString& contentId, const QString& contentType, const QString& add);
};

}  // namespace varnoli
