#pragma once

#include "common/detail-page/DetailPageVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/my-playlist-details/MyPlaylistDetailsAdapter.h"
#include "screens/my-playlist-details/MyPlaylistDetailsVM.h"

#include <memory>

namespace varnoli {

class UserPlaylistActions;

namespace ui {
class Button;
}

// One of the user's own playlists: a header in the colours of the tile that
// opened it, then its songs. Plays the playlist or a song, offers each
// song's menu (with removal from the playlist) and, from the bar's more
// button, deleting the whole playlist.
class MyPlaylistDetailsVC final : public DetailPageVC,
                                  public MyPlaylistDetailsVMProtocol,
                                  public MyPlaylistDetailsAdapterProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(MyPlaylistDetailsVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    MyPlaylistDetailsVC(MyPlaylistDetailsVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~MyPlaylistDetailsVC() override;

    QPointer<ui::Button> moreButton;
    std::unique_ptr<MyPlaylistDetailsAdapter> adapter;
    std::unique_ptr<MyPlaylistDetailsVM> vm;
    // Present from the route on; loses a song when the server removed it.
    UserPlaylistModel playlistData;
    std::shared_ptr<ui::GradientLayer> gradientLayer;

    void viewDidLoad() override;

    // Toggles the player while it plays this playlist, else plays it from the first song.
    void playAll();
    void showPlaylistMenu();
    void onMorePressed();

    void contentRemoved(const QString& contentId, const QString& message) override;
    void playlistDeleted(const QString& message) override;
    void onFailed(const QString& error) override;

    void playFromHeader() override;
    // The header hides its favourite and share buttons.
    bool toggleFavourite() override { return false; }
    void shareContent() override {}
    void didSelectSong(int at) override;

protected:
    RootModel playerRoot() const override;
    QList<SongDataModel> songs() const override;
    int songSection() const override { return MyPlaylistDetailsAdapter::songs; }
    std::unique_ptr<DetailSongActions> makeSongActions(std::function<void()> reloadRows) override;
    void onBarButtonPressed() override { onMorePressed(); }

private:
    // The playlist as the head of its own menu.
    SongDataModel playlistItem() const;
    void toast(const QString& text);

    UserPlaylistActions* playlistActions_ = nullptr;
};

}  // namespace varnoli
