#pragma once

#include "PngImage.h"

#include <string_view>

namespace varnoli::stub {

// A square picture of `size` pixels for the catalogue item `item`
// ("track/71001"): a diagonal gradient between two colours and a soft disc,
// all chosen from the item's name, so each item has a look of its own and
// keeps it at every size.
RgbImage artwork(std::string_view item, int size);

}  // namespace varnoli::stub
