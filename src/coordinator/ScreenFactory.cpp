#include "coordinator/ScreenFactory.h"

#include "base/ServiceContext.h"
#include "screens/music-player/MusicPlayerVC.h"

namespace varnoli {

ScreenFactory& ScreenFactory::shared() {
    return service<ScreenFactory>();
}

// The screens the library has built so far. The player must be a
// MusicPlayerPresenting.
std::unique_ptr<ScreenFactory> ScreenFactory::makeDefault() {
    std::unique_ptr<ScreenFactory> factory(new ScreenFactory);
    factory->registerScreen<MusicPlayerVCValues>([](MusicPlayerVCValues, std::shared_ptr<MainCoordinator>) {
        return std::make_unique<MusicPlayerVC>();
    });
    return factory;
}

}  // namespace varnoli
