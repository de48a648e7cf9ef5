#pragma once

#include "common/detail-page/DetailSongActions.h"

#include <QString>

#include <functional>

namespace varnoli {

struct SongDataModel;

// The song actions of a user playlist's page, which also remove a song from
// the playlist and delete the playlist through the menu of the playlist itself.
class UserPlaylistActions final : public DetailSongActions {
public:
    UserPlaylistActions(ui::ViewController* page, std::shared_ptr<MainCoordinator> coordinator,
                        std::function<void()> reloadRows,
                        std::function<void(const QString& contentID)> removeFromPlaylist,
                        std::function<void()> deletePlaylist);

    // The menu of the playlist itself, headed by `playlistItem`; its one row deletes it.
    void showPlaylistMenu(const SongDataModel& playlistItem);

    void onRemoveFromPlaylist(const AnyContent& content) override;
    void onDeletePlaylist() override;

private:
    std::function<void(const QString& contentID)> removeFromPlaylist_;
    std::function<void()> deletePlaylist_;
};

}  // namespace varnoli
