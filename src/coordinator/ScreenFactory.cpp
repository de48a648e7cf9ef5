#include "coordinator/ScreenFactory.h"

#include "base/ServiceContext.h"
#include "coordinator/PlaceholderPlayer.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "screens/artist-details/ArtistDetailsVC.h"
#include "screens/caller-tune/RBTSubscriptionConfirm.h"
#include "screens/radio/RadioVC.h"
#include "screens/web-view/WebViewVC.h"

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
    factory->registerScreen<RadioVCValues>([](auto values, auto coordinator) {
        return std::make_unique<RadioVC>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<RBTSubscriptionConfirmValues>([](auto values, auto coordinator) {
        return std::make_unique<RBTSubscriptionConfirm>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<WebViewVCValues>([](auto values, auto coordinator) {
        return std::make_unique<WebViewVC>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<AlbumDetailsVCValues>([](auto values, auto coordinator) {
        return std::make_unique<AlbumDetailsVC>(std::move(values), std::move(coordinator));
    });
    factory->registerScreen<ArtistDetailsVCValues>([](auto values, auto coordinator) {
        return std::make_unique<ArtistDetailsVC>(std::move(values), std::move(coordinator));
    });
    return factory;
}

}  // namespace varnoli
