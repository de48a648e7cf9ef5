#pragma once

#include "audio/AudioSources.h"

namespace varnoli {

// Stream addresses from the content provider's streaming-path request.
class ServiceStreamingPaths final : public StreamingPathSource {
public:
    void fetchStreamingPath(const StreamingPathQuery& query, Completion completion) override;
};

}  // namespace varnoli
