#include "coordinator/ScreenFactory.h"

#include "base/ServiceContext.h"
#include "coordinator/PlaceholderPlayer.h"
#include "screens/search/SearchVC.h"

namespace varnoli {

ScreenFactory& ScreenFactory::shared() {
    return service<ScreenFactory>();
}

// The screens the library has built so far. The player must be a
// MusicPlayerPresenting; until the real one registers, a placeholder holds
// the songs and shows them in the mini-player bar.
std::unique_ptr<ScreenFactory> ScreenFactory::makeDefault() {
    std::unique_ptr<ScreenFactory> factory(new ScreenFactory);
    factory->registerScreen<MusicPlayerVCValues>([](MusicPlayerVCValues, std::shared_ptr<MainCoordinator>) {
        return std::make_unique<PlaceholderPlayer>();
    });
    factory->registerScreen<SearchVCValues>([](SearchVCValues, std::shared_ptr<MainCoordinator> coordinator) {
        return std::make_unique<SearchVC>(std::move(coordinator));
    });
    return factory;
}

}  // namespace varnoli
