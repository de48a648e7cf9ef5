/*
 * Fetches one track by its content id. The id is percent-encoded, so any characters in it stay
 * within the single query value.
 */
#include "api/Track.h"

namespace varnoli {

void APIServiceCore::Track::getSingleTrack(const QString& id, ResultCompletion<TrackResponse> complete,
                                           const QObject* context) {
    sendResult<TrackResponse>({.urlText = baseURL() + QStringLiteral("/Track/singletrack?id=") +
                                          platform::percentEncodedQueryValue(id)},
                              std::move(complete), context);
}

}  // namespace varnoli
