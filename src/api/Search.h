#pragma once

#include "api/APIServiceCore.h"
#include "models/ContentType.h"
#include "models/catalogue/SearchResponse.h"
#include "models/catalogue/TopTrendingResponse.h"

namespace varnoli {

// The search screen's requests. An address that makes no URL is also logged.
class APIServiceCore::Search {
public:
    static void getTopTrending(ContentType type, ResultCompletion<TopTrendingResponse> complete,
                               const QObject* context = nullptr);
    // `search` is the keyword as typed; it is sent as one query value.
    static void getSearch(const QString& search, ResultCompletion<SearchResponse> complete,
                          const QObject* context = nullptr);
};

}  // namespace varnoli
