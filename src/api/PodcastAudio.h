#pragma once

#include "api/APIServiceCore.h"
#include "models/feature/FeaturePodcastResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "models/feature/PodcastHomeResponse.h"

namespace varnoli {

// The podcast screens' requests.
class APIServiceCore::PodcastAudio {
public:
    static void getPodcastLandingData(ResultCompletion<PodcastHomeResponse> complete,
                                      const QObject* context = nullptr);
    // Sends only the "Client" header.
    static void getPodcastHomeData(ResultCompletion<FeaturePodcastResponse> complete,
                                   const QObject* context = nullptr);
    // `contentType` is a show's code ("JG"), in any letter case.
    static void getPodcast(const QString& contentType, PairCompletion<PodcastAudioResponse> complete,
                           const QObject* context = nullptr);
    static void getPodcastEpisode(const QString& episodeId, const QString& contentType,
                                  PairCompletion<PodcastAudioResponse> complete,
                                  const QObject* context = nullptr);
};

}  // namespace varnoli
