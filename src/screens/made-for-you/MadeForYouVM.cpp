/*
 * All three loads share one path: reportNothingLater schedules an empty success on the current
 * Animator one second later.
 */
#include "screens/made-for-you/MadeForYouVM.h"

#include "ui/Animator.h"

#include <any>

namespace varnoli {

MadeForYouVM::MadeForYouVM(MadeForYouProtocol* screen) : presenter(screen) {}

void MadeForYouVM::loadAlbums() {
    reportNothingLater();
}

void MadeForYouVM::loadArtists() {
    reportNothingLater();
}

void MadeForYouVM::loadSongs() {
    reportNothingLater();
}

void MadeForYouVM::reportNothingLater() {
    ui::Animator::current().after(std::chrono::seconds(1), [screen = presenter] {
        // The weak reference is copied into the closure, so a screen gone within that second is
        // skipped.
        if (MadeForYouProtocol* live = screen.get()) {
            live->onSuccess(std::any());
        }
    });
}

}  // namespace varnoli
