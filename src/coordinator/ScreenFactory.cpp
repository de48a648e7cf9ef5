#include "coordinator/ScreenFactory.h"

#include "coordinator/PlaceholderPlayer.h"

namespace varnoli {

ScreenFactory& ScreenFactory::shared() {
    static ScreenFactory factory;
    return factory;
}

// The screens the library has built so far. The player must be a
// MusicPlayerPresenting; until the real one registers, a placeholder holds
// the songs and shows them in the mini-player bar.
ScreenFactory::ScreenFactory() {
    registerScreen<MusicPlayerVCValues>(
        [](MusicPlayerVCValues, std::shared_ptr<MainCoordinator>) { return new PlaceholderPlayer; });
}

}  // namespace varnoli
