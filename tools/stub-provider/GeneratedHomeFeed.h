#pragma once

#include <QByteArray>

namespace varnoli::bench {

// A home feed page of `sections` sections with `itemsPerSection` items each,
// shaped like the provider's replies (about 600 bytes an item).
QByteArray homeFeedBody(int sections, int itemsPerSection);

}  // namespace varnoli::bench
