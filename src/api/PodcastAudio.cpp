#include "api/PodcastAudio.h"

#include "api/SendPairOrReport.h"

namespace varnoli {

namespace {

using platform::percentEncodedQueryValue;

QString showCode(const QString& contentType) {
    return percentEncodedQueryValue(contentType.toLower());
}

}  // namespace

void APIServiceCore::PodcastAudio::getPodcastLandingData(ResultCompletion<PodcastHomeResponse> complete) {
    sendResult<PodcastHomeResponse>(
        {.urlText = baseURL() + QStringLiteral("/ClientPodcast/PodcastMainLandingdata?isPaid=false")},
        std::move(complete));
}

void APIServiceCore::PodcastAudio::getPodcastHomeData(ResultCompletion<FeaturePodcastResponse> complete) {
    sendResult<FeaturePodcastResponse>(
        {.urlText = baseURL() + QStringLiteral("/ClientPodcast/PodcastHomeDataV1?isPaid=false"),
         .headers = {{"Client", "2"}}},
        std::move(complete));
}

void APIServiceCore::PodcastAudio::getPodcast(const QString& contentType,
                                              PairCompletion<PodcastAudioResponse> complete) {
    sendPairOrReport<PodcastAudioResponse>(
        {.urlText = baseURL() + QStringLiteral("/Podcast/PodcastV3?podType=PD&contentTYpe=") +
                    showCode(contentType) + QStringLiteral("&isPaid=true")},
        std::move(complete), QStringLiteral("URL make failed"));
}

void APIServiceCore::PodcastAudio::getPodcastEpisode(const QString& episodeId, const QString& contentType,
                                                     PairCompletion<PodcastAudioResponse> complete) {
    sendPairOrReport<PodcastAudioResponse>(
        {.urlText = baseURL() + QStringLiteral("/Podcast/PodcastbyepisodeIdV3?podType=PD&episodeId=") +
                    percentEncodedQueryValue(episodeId) + QStringLiteral("&contentTYpe=") +
                    showCode(contentType)},
        std::move(complete), QStringLiteral("URL make failed"));
}

}  // namespace varnoli
