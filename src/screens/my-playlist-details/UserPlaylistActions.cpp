/*
 * Extends the detail page's song actions for a user playlist. Song removal and playlist deletion
 * are handed to callbacks the page supplies. showPlaylistMenu opens a menu headed by the playlist
 * itself, with this object as its delegate.
 */
#include "screens/my-playlist-details/UserPlaylistActions.h"

#include "common/BottomSheetAttributes.h"
#include "common/MoreMenuVC.h"
#include "models/SongDataModel.h"
#include "ui/BottomSheet.h"

namespace varnoli {

UserPlaylistActions::UserPlaylistActions(ui::ViewController* page,
                                         std::shared_ptr<MainCoordinator> coordinator,
                                         std::function<void()> reloadRows,
                                         std::function<void(const QString& contentID)> removeFromPlaylist,
                                         std::function<void()> deletePlaylist)
    : DetailSongActions(MenuFromType::UserPlaylist, page, std::move(coordinator), std::move(reloadRows)),
      removeFromPlaylist_(std::move(removeFromPlaylist)),
      deletePlaylist_(std::move(deletePlaylist)) {}

void UserPlaylistActions::showPlaylistMenu(const SongDataModel& playlistItem) {
    auto* sheet = new MoreMenuVC;
    sheet->contentData = playlistItem;
    sheet->menuFrom = MenuFromType::UserPlaylist;
    sheet->isUserPlaylist = true;
    sheet->delegate = this;
    // One row, delete playlist.
    ui::BottomSheetPresenter::current().display(sheet, bottomSheetAttributes(52 + MoreMenuVC::kFixedHeight));
}

void UserPlaylistActions::onRemoveFromPlaylist(const AnyContent& content) {
    // The menu passes generic content; only its content ID reaches the page's callback.
    removeFromPlaylist_(content.toSongDataModel().contentID);
}

void UserPlaylistActions::onDeletePlaylist() {
    // The page's callback takes no id, because it captured the playlist id when the actions were
    // made.
    deletePlaylist_();
}

}  // namespace varnoli
