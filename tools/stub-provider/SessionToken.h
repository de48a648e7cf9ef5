#pragma once

#include "StubProvider.h"

#include <string>

namespace varnoli::stub {

// The session token of an "Authorization: Bearer <token>" header; empty when
// the request carries none.
std::string sessionToken(const RecordedRequest& request);

}  // namespace varnoli::stub
