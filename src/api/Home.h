#pragma once

#include "api/APIServiceCore.h"
#include "models/catalogue/LatestReleseResponse.h"
#include "models/catalogue/PopularVideoResponse.h"
#include "models/feature/HomeResponse.h"

namespace varnoli {

// The home feed and the latest-release lists.
class APIServiceCore::Home {
public:
    // One page of the home feed; the home screen counts pages from 1.
    static void getHomeContentV2(qint64 page, PairCompletion<HomeResponse> complete,
                                 const QObject* context = nullptr);
    // A decoded reply is also kept in the shared URL cache under its URL.
    static void getLatestTrack(PairCompletion<LatestReleseResponse> complete,
                               const QObject* context = nullptr);
    static void getLatestVideo(PairCompletion<PopularVideoResponse> complete,
                               const QObject* context = nullptr);
};

}  // namespace varnoli
