#pragma once

#include "CatalogueReplies.h"

namespace varnoli::stub {

// The demo's home feed: page 1 is the sample feed with a wide picture for
// each banner, page 2 two more sections drawn from the catalogue, and every
// later page is empty, which ends the client's paging.
Json homeFeedPage(const std::string& pageNumber);

}  // namespace varnoli::stub
