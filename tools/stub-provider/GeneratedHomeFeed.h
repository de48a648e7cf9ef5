#pragma once

#include <string>

namespace varnoli::stub {

// A home feed page of `sections` sections with `itemsPerSection` items each,
// shaped like the provider's replies (about 600 bytes an item), cycling
// through the row designs: long feeds for benchmarks.
std::string generatedHomeFeed(int sections, int itemsPerSection);

}  // namespace varnoli::stub
