#include "coordinator/MusicPlayerPresenting.h"

#include "coordinator/ScreenFactory.h"

namespace varnoli {

MusicPlayerPresenting& MusicPlayerPresenting::shared() {
    // Never released: the player outlives every container that shows it.
    static MusicPlayerPresenting* const player = [] {
        auto* made = qobject_cast<MusicPlayerPresenting*>(
            ScreenFactory::shared().make(MusicPlayerVCValues{}, nullptr));
        if (made == nullptr) {
            qFatal("The screen registered as MusicPlayerVC is not a MusicPlayerPresenting");
        }
        return made;
    }();
    return *player;
}

}  // namespace varnoli
