/*
 * Builds the whole stub catalogue by passing one route table to each family's register function in
 * turn, from sign-in first to the generated files last. Every family adds its routes to that same
 * table.
 */
#include "Catalogue.h"

namespace varnoli::stub {

void registerCatalogue(RouteTable& routes) {
    registerSignInRoutes(routes);
    registerCatalogueRoutes(routes);
    registerArtistRoutes(routes);
    registerSearchRoutes(routes);
    registerPlaylistRoutes(routes);
    registerPodcastRoutes(routes);
    registerPodcastLandingRoutes(routes);
    registerArtistInfoRoutes(routes);
    registerFavouriteRoutes(routes);
    registerStreamingRoutes(routes);
    registerAudioRoutes(routes);
    registerVideoRoutes(routes);
    registerImageRoutes(routes);
    registerCallerTuneRoutes(routes);
    registerCallerTuneWebApp(routes);
    registerTrackingRoutes(routes);
    registerGeneratedFileRoutes(routes);
}

}  // namespace varnoli::stub
