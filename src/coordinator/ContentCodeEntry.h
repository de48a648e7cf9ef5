#pragma once

#include <memory>

namespace varnoli {

class ZRWrapper;
struct ContentCode;

// Fetches what a content code names and opens its page on the wrapper's
// coordinator as it is when the reply arrives. Failures reach the host
// through the wrapper's delegate. The request keeps the wrapper alive.
void openContentCode(const ContentCode& code, std::shared_ptr<ZRWrapper> wrapper);

}  // namespace varnoli
