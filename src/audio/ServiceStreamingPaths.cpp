/*
 * Passes a streaming-path query to the content service's streaming-path request under the
 * request's field names, handing the completion straight through.
 */
#include "audio/ServiceStreamingPaths.h"

#include "api/MusicService.h"

namespace varnoli {

void ServiceStreamingPaths::fetchStreamingPath(const StreamingPathQuery& query, Completion completion) {
    APIServiceCore::MusicService::getStreamingPath({.name = query.urlKey,
                                                    .ptype = query.contentType,
                                                    .type = query.podcastShowCode,
                                                    .ttype = query.trackType},
                                                   std::move(completion));
}

}  // namespace varnoli
