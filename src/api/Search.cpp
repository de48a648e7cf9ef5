#include "api/Search.h"

#include "core/Log.h"

namespace varnoli {

void APIServiceCore::Search::getTopTrending(ContentType type,
                                            ResultCompletion<TopTrendingResponse> complete) {
    const bool sent = sendResult<TopTrendingResponse>(
        {.urlText = baseURL() + QStringLiteral("/Track/TopTrending?type=") + type.rawValue()},
        std::move(complete));
    if (!sent) {
        log(LogLevel::alert, QStringLiteral("Url load failed"));
    }
}

void APIServiceCore::Search::getSearch(const QString& search, ResultCompletion<SearchResponse> complete) {
    // Typed text may hold "&", "#" or "?": encoded, it stays one keyword.
    const bool sent = sendResult<SearchResponse>(
        {.urlText = baseURL() + QStringLiteral("/Search/SearchByKeyword?keyword=") +
                    platform::percentEncodedQueryValue(search)},
        std::move(complete));
    if (!sent) {
        log(LogLevel::alert, QStringLiteral("Url make failed "));
    }
}

}  // namespace varnoli
