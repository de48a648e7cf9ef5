#include "Catalogue.h"

namespace varnoli::stub {

void registerCatalogue(RouteTable& routes) {
    registerSignInRoutes(routes);
}

}  // namespace varnoli::stub
