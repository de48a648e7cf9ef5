/*
 * Sends the three home-screen requests. The feed page and the latest videos pass straight to
 * sendPair. The latest tracks go through send, so a decoded reply can be stored in the shared URL
 * cache before the caller hears of it.
 */
#include "api/Home.h"

#include "platform/UrlCache.h"

namespace varnoli {

// The page number goes into the query as given, and the feed request always asks for isPaid=false.
void APIServiceCore::Home::getHomeContentV2(qint64 page, PairCompletion<HomeResponse> complete,
                                            const QObject* context) {
    // The HTTP client keeps no cache, so the feed is always fetched afresh.
    sendPair<HomeResponse>(
        {.urlText = baseURL() + QStringLiteral("/ClientHomeContent/GetHomeContentV2?pageNumber=") +
                    QString::number(page) + QStringLiteral("&isPaid=false")},
        std::move(complete), context);
}

void APIServiceCore::Home::getLatestTrack(PairCompletion<LatestReleseResponse> complete,
                                          const QObject* context) {
    const QString urlText = baseURL() + QStringLiteral("/track/GetLatestTrack");
    send<LatestReleseResponse>(
        {.urlText = urlText},
        [urlText, complete = std::move(complete)](platform::DataResponse<LatestReleseResponse> response) {
            if (!response.result) {
                // On failure only the error's description reaches the caller, paired with no
                // result, and nothing is cached.
                complete(std::nullopt, response.result.error().description);
                return;
            }
            // Only a reply that decoded is kept; sending proved the URL text makes a URL.
            platform::UrlCache::shared().storeCachedResponse(*platform::makeUrl(urlText),
                                                             std::move(response.reply));
            // The cache write comes first, so a caller reacting to the result finds the reply
            // already stored.
            complete(std::move(*response.result), std::nullopt);
        },
        context);
}

void APIServiceCore::Home::getLatestVideo(PairCompletion<PopularVideoResponse> complete,
                                          const QObject* context) {
    sendPair<PopularVideoResponse>({.urlText = baseURL() + QStringLiteral("/video/getlatestVideo")},
                                   std::move(complete), context);
}

}  // namespace varnoli
