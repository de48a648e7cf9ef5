#pragma once

#include "StubProvider.h"

namespace varnoli::stub {

// Registers every route of the demo catalogue, one family at a time.
void registerCatalogue(RouteTable& routes);

// Sign-in of the content provider (any non-empty bearer signs in, except
// "invalid", which is refused with 401) and the operator token by phone number.
void registerSignInRoutes(RouteTable& routes);

}  // namespace varnoli::stub
