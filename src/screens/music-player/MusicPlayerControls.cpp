// The player's controls: the full screen's buttons and the bar's items.
#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "core/LocalizedText.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ContentType.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "screens/music-player/QueueListVC.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/PagerView.h"
#include "ui/PopupPresentation.h"
#include "ui/Slider.h"
#include "ui/TabBarController.h"

namespace varnoli {

namespace {

const QString kPodcastRefusal = QStringLiteral("Podcast can't be added to Playlist");

// Only a tab bar or navigation controller has a popup here; any other container gives null, and
// the caller then skips the bar.
ui::PopupPresentation* popupOf(ui::ViewController* container) {
    if (auto* tabs = qobject_cast<ui::TabBarController*>(container)) {
        return &tabs->popup();
    }
    if (auto* stack = qobject_cast<ui::NavigationController*>(container)) {
        return &stack->popup();
    }
    return nullptr;
}

}  // namespace

void MusicPlayerVC::onBackPressed() {
    const std::shared_ptr<MainCoordinator> opener = coordinator.lock();
    if (!opener) {
        return;
    }
    // A tab bar's popup is closed first, else a navigation controller's. With no coordinator, back
    // does nothing.
    if (opener->tabBar != nullptr) {
        opener->tabBar->popup().close(true);
    } else if (opener->navigationController != nullptr) {
        opener->navigationController->popup().close(true);
    }
}

void MusicPlayerVC::onSliderChange() {
    vm_->seekFromSlider(view_->songSlider->value());
}

void MusicPlayerVC::onPlayPressed() {
    vm_->togglePlayPause();
}

void MusicPlayerVC::playFromBarButton() {
    vm_->togglePlayPause();
}

void MusicPlayerVC::backMusic() {
    // At the first song back stays at 0 and only refreshes the buttons; nothing new plays.
    if (index_ - 1 < 0) {
        index_ = 0;
        updateSkipButtons();
        return;
    }
    skipTo(index_ - 1);
}

void MusicPlayerVC::forwardMusic() {
    // At the last song forward only refreshes the buttons.
    if (index_ + 1 >= songList_.size()) {
        updateSkipButtons();
        return;
    }
    skipTo(index_ + 1);
}

void MusicPlayerVC::skipTo(qint64 index) {
    index_ = index;
    // The pager scrolls only to a page it has, but playing and the refreshes below run anyway.
    if (index_ < adapter_->numberOfItems(*view_->pagerView)) {
        view_->pagerView->scrollToItem(int(index_), false);
    }
    vm_->play(index_);
    updateSongInfo();
    updateSkipButtons();
    updateFavouriteAndDownloadButtons();
}

void MusicPlayerVC::onReparePressed() {
    ui::Button* shuffle = view_->suffelButton;
    shuffle->setEnabled(true);
    AppImage image = AppImage::repeatMusic;
    // Repeat cycles none, repeatOne, repeatAll, none; the button shows repeatOne, repeatAll, then
    // repeatMusic.
    if (repateMood_.isEmpty()) {
        repateMood_ = AudioPlayerMode::repeatOne;
        image = AppImage::repeatOne;
    } else if (repateMood_ == AudioPlayerMode::repeatOne) {
        repateMood_ = AudioPlayerMode::repeatAll;
        image = AppImage::repeatAll;
    } else {
        repateMood_ = AudioPlayerMode();
    }
    view_->repateButton->setImage(image.image());
    shuffle->setEnabled(repateMood_ != AudioPlayerMode::repeatOne);
    // Under repeatOne shuffle is disabled, so the view model gets false even when shuffle stays
    // selected.
    vm_->changeRepeatMode(repateMood_, shuffle->isEnabled() && shuffle->isSelected());
}

void MusicPlayerVC::onSuffelPressed() {
    view_->suffelButton->setSelected(!view_->suffelButton->isSelected());
    vm_->toggleShuffle();
}

void MusicPlayerVC::onVolumePressed() {
    auto* sheet = new VolumeVC;
    sheet->currentVolume = vm_->player().volume();
    sheet->delegate = this;
    present(sheet, true);
}

void MusicPlayerVC::onAddToLibraryPressed() {
    const std::optional<SongDataModel> song = currentSong();
    if (!song) {
        return;
    }
    // Podcasts ("PD") are refused with a toast before any coordinator is asked.
    if (ContentType(song->contentType).rawValue() == QLatin1String("PD")) {
        showToast(kPodcastRefusal);
        return;
    }
    if (const std::shared_ptr<MainCoordinator> opener = coordinator.lock()) {
        opener->gotoAddToPlaylist(*song);
    }
}

void MusicPlayerVC::onAddToQueuePressed() {
    auto* sheet = new QueueListVC;
    sheet->dataSource = songList_;
    sheet->index = index_;
    present(sheet, true);
}

void MusicPlayerVC::onDownloadPressed() {
    const std::optional<SongDataModel> song = currentSong();
    // A song already stored in the database is not downloaded again.
    if (!song || DatabaseHandler{viewContext()}.getSongBy(song->contentID)) {
        return;
    }
    vm_->startDownload(*song);
}

void MusicPlayerVC::onFavouritePressed() {
    const std::optional<SongDataModel> song = currentSong();
    if (!song) {
        return;
    }
    const DatabaseHandler store{viewContext()};
    // Favourite toggles: a stored favourite is removed, any other song is added, and the heart is
    // refreshed afterwards.
    if (store.getFavByContentId(song->contentID)) {
        store.removeFavourite(song->contentID);
        showToast(localized(MenuTitleKey::removeFromFavourites));
    } else {
        store.addToFavourite(*song);
        showToast(localized(MenuTitleKey::addtoFavourites));
    }
    updateFavouriteAndDownloadButtons();
}

void MusicPlayerVC::dismissPopup() {
    // Playback stops through the coordinator when it still lives, else directly.
    if (const std::shared_ptr<MainCoordinator> opener = coordinator.lock()) {
        opener->stopMusic();
    } else {
        stopPlayback();
    }
    // Where the coordinator only closed the player, the bar goes too.
    if (ui::PopupPresentation* bar = popupOf(popupPresentationContainer()); bar && bar->content() == this) {
        bar->dismiss(true);
    }
    forgetList();
}

}  // namespace varnoli
