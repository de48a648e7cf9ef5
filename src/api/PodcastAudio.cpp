/*
 * Builds the podcast screens' GET requests on baseURL() and passes each to sendResult or sendPair,
 * which decode the reply into the named response type. Show codes are lowercased and
 * percent-encoded before they go into a query. The two requests that take a show code also share
 * one URL-failure text. Of these requests, only getPodcastHomeData adds a header.
 */
#include "api/PodcastAudio.h"

namespace varnoli {

namespace {

using platform::percentEncodedQueryValue;

// The urlFailure text given by getPodcast and getPodcastEpisode.
constexpr QLatin1String kShowUrlFailure("URL make failed");

// Lowercasing comes before encoding, so "JG", "Jg" and "jg" all put the same value "jg" into the
// query.
QString showCode(const QString& contentType) {
    return percentEncodedQueryValue(contentType.toLower());
}

}  // namespace

// Sets no urlFailure, so whatever default the Endpoint has applies.
void APIServiceCore::PodcastAudio::getPodcastLandingData(ResultCompletion<PodcastHomeResponse> complete,
                                                         const QObject* context) {
    sendResult<PodcastHomeResponse>(
        {.urlText = baseURL() + QStringLiteral("/ClientPodcast/PodcastMainLandingdata?isPaid=false")},
        std::move(complete), context);
}

void APIServiceCore::PodcastAudio::getPodcastHomeData(ResultCompletion<FeaturePodcastResponse> complete,
                                                      const QObject* context) {
    sendResult<FeaturePodcastResponse>(
        {.urlText = baseURL() + QStringLiteral("/ClientPodcast/PodcastHomeDataV1?isPaid=false"),
         .headers = {{"Client", "2"}}},
        std::move(complete), context);
}

// podType is fixed to PD, and isPaid is sent as true, while the landing and home requests send
// false.
void APIServiceCore::PodcastAudio::getPodcast(const QString& contentType,
                                              PairCompletion<PodcastAudioResponse> complete,
                                              const QObject* context) {
    sendPair<PodcastAudioResponse>(
        {.urlText = baseURL() + QStringLiteral("/Podcast/PodcastV3?podType=PD&contentTYpe=") +
                    showCode(contentType) + QStringLiteral("&isPaid=true"),
         .urlFailure = kShowUrlFailure},
        std::move(complete), context);
}

// The episode id is percent-encoded as given; only the show code is lowercased.
void APIServiceCore::PodcastAudio::getPodcastEpisode(const QString& episodeId, const QString& contentType,
                                                     PairCompletion<PodcastAudioResponse> complete,
                                                     const QObject* context) {
    sendPair<PodcastAudioResponse>(
        {.urlText = baseURL() + QStringLiteral("/Podcast/PodcastbyepisodeIdV3?podType=PD&episodeId=") +
                    percentEncodedQueryValue(episodeId) + QStringLiteral("&contentTYpe=") +
                    showCode(contentType),
         .urlFailure = kShowUrlFailure},
        std::move(complete), context);
}

}  // namespace varnoli
