/*
 * Makes the shared player through the screen factory and keeps the list state that a subclass
 * fills in when it plays.
 */
#include "coordinator/MusicPlayerPresenting.h"

#include "base/ServiceContext.h"
#include "coordinator/ScreenFactory.h"

namespace varnoli {

MusicPlayerPresenting& MusicPlayerPresenting::shared() {
    return service<MusicPlayerPresenting>();
}

std::unique_ptr<MusicPlayerPresenting> MusicPlayerPresenting::makeDefault() {
    // Built with no coordinator. The result must be a `MusicPlayerPresenting`, otherwise `qFatal`
    // stops the process.
    std::unique_ptr<ui::ViewController> made = ScreenFactory::shared().make(MusicPlayerVCValues{}, nullptr);
    auto* player = qobject_cast<MusicPlayerPresenting*>(made.get());
    if (player == nullptr) {
        qFatal("The screen registered as MusicPlayerVC is not a MusicPlayerPresenting");
    }
    // Released only after the cast has succeeded, so ownership passes to the returned pointer of
    // the derived type.
    made.release();
    return std::unique_ptr<MusicPlayerPresenting>(player);
}

std::optional<SongDataModel> MusicPlayerPresenting::currentSong() const {
    // This covers both an empty list and a negative index.
    if (index_ < 0 || index_ >= songList_.size()) {
        return std::nullopt;
    }
    return songList_.at(index_);
}

void MusicPlayerPresenting::forgetList() {
    dismissSheet();
    root.reset();
    songList_.clear();
    // With the list cleared, `currentSong` returns nothing whatever the index is.
    index_ = 0;
}

void MusicPlayerPresenting::dismissSheet() {
    if (presentedViewController() != nullptr) {
        dismiss(false);
    }
}

bool MusicPlayerPresenting::isPlaying() const {
    return playState_ && playState_->stateCase() == AudioPlayerState::playing;
}

}  // namespace varnoli
