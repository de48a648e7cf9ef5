#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// Sends the endpoint and hands back the body as bytes, for replies the
// caller reads by hand. The status is not judged, but a transport failure, or
// an empty body with any status but 204 and 205, makes the result a failure.
// `handler` runs as for APIServiceCore::send().
void sendForData(APIServiceCore::Endpoint endpoint,
                 std::function<void(platform::DataResponse<QByteArray>)> handler,
                 const QObject* context = nullptr);

}  // namespace varnoli
