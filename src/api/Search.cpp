/*
 * Builds the search screen's GET requests on baseURL() and sends them through sendResult. Each
 * caller's completion is first wrapped by loggingUnmadeUrl. The wrapper logs errors of the
 * Configuration kind at alert level and then passes every result through unchanged. So the caller
 * always gets the original outcome, and only failures to make a URL leave a log.
 */
#include "api/Search.h"

#include "core/Log.h"

namespace varnoli {

namespace {

// `complete`, logging the failure first when the address made no URL.
template <class Reply>
APIServiceCore::ResultCompletion<Reply> loggingUnmadeUrl(APIServiceCore::ResultCompletion<Reply> complete) {
    // Network or decoding failures are forwarded without a log; only the Configuration kind is
    // logged.
    return [complete = std::move(complete)](std::expected<Reply, platform::HttpError> result) {
        if (!result && result.error().kind == platform::HttpError::Kind::Configuration) {
            log(LogLevel::alert, result.error().description);
        }
        complete(std::move(result));
    };
}

}  // namespace

void APIServiceCore::Search::getTopTrending(ContentType type, ResultCompletion<TopTrendingResponse> complete,
                                            const QObject* context) {
    // type.rawValue() is appended without percent-encoding, unlike the search keyword.
    sendResult<TopTrendingResponse>(
        {.urlText = baseURL() + QStringLiteral("/Track/TopTrending?type=") + type.rawValue(),
         .urlFailure = QStringLiteral("Url load failed")},
        loggingUnmadeUrl(std::move(complete)), context);
}

void APIServiceCore::Search::getSearch(const QString& search, ResultCompletion<SearchResponse> complete,
                                       const QObject* context) {
    // Typed text may hold "&", "#" or "?": encoded, it stays one keyword.
    sendResult<SearchResponse>({.urlText = baseURL() + QStringLiteral("/Search/SearchByKeyword?keyword=") +
                                           platform::percentEncodedQueryValue(search),
                                .urlFailure = QStringLiteral("Url make failed ")},
                               loggingUnmadeUrl(std::move(complete)), context);
}

}  // namespace varnoli
