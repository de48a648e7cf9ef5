#pragma once

#include "api/APIServiceCore.h"
#include "models/catalogue/TrackResponse.h"

namespace varnoli {

// One track by its content id.
class APIServiceCore::Track {
public:
    static void getSingleTrack(const QString& id, ResultCompletion<TrackResponse> complete,
                               const QObject* context = nullptr);
};

}  // namespace varnoli
