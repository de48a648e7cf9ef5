#pragma once

#include "api/APIServiceCore.h"
#include "models/ContentType.h"
#include "models/catalogue/SearchResponse.h"
#include "models/catalogue/TopTrendingResponse.h"

namespace varnoli {

// The search screen's requests.
class APIServiceCore::Search {
public:
    static void getTopTrending(ContentType type, ResultCompletion<TopTrendingResponse> complete);
    // `search` is the keyword as typed; it is sent as one query value.
    static void getSearch(const QString& search, ResultCompletion<SearchResponse> complete);
};

}  // namespace varnoli
