#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// sendPair() for the requests that answer a URL text that makes no URL at
// once, on the calling thread, with their own error text.
template <class T>
void sendPairOrReport(APIServiceCore::Endpoint endpoint, APIServiceCore::PairCompletion<T> complete,
                      const QString& urlFailure) {
    if (!APIServiceCore::sendPair<T>(std::move(endpoint), complete)) {
        complete(std::nullopt, urlFailure);
    }
}

}  // namespace varnoli
