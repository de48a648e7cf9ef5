/*
 * Routes an accepted caller-tune offer to the confirmation screen, doing nothing when the
 * coordinator or the song is absent.
 */
#include "coordinator/RBTSubscriptionProtocol.h"

#include "coordinator/MainCoordinator.h"

namespace varnoli {

void openSubscriptionConfirm(const std::shared_ptr<MainCoordinator>& coordinator,
                             const std::optional<SongDataModel>& song) {
    if (coordinator && song) {
        coordinator->gotoRBTSubscriptionConfirm(*song);
    }
}

}  // namespace varnoli
