#pragma once

#include "models/ArtistDataModel.h"

#include <array>

namespace varnoli {

// The three artists the search page features. Their names and the image host
// of their previews are settings: an environment variable, else the host's
// setting "varnoli/<key>", else the built-in default.
std::array<ArtistDataModel, 3> featuredArtists();

}  // namespace varnoli
