#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// Sends the endpoint and hands back the body as bytes, for replies the
// caller reads by hand; `handler` runs on the GUI thread. The status is not
// judged, but a transport failure, or an empty body with any status but 204
// and 205, makes the result a failure. When the URL text makes no URL nothing
// is sent, the handler is never called and false is returned.
bool sendForData(APIServiceCore::Endpoint endpoint,
                 std::function<void(platform::DataResponse<QByteArray>)> handler);

}  // namespace varnoli
