#pragma once

#include "coordinator/ScreenValues.h"
#include "screens/my-playlist/MyPlaylistAdapter.h"
#include "screens/my-playlist/MyPlaylistVM.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>

namespace varnoli {

class BackSearchBar;
class MainCoordinator;

namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

// The playlists the signed-in user made, two tiles to a row, or an offer to
// create the first. Loads them each time it comes on screen, so a playlist
// made in the create sheet or deleted on its page shows at once. A tile
// opens the playlist's page in the tile's own colours.
class MyPlaylistVC final : public ui::ViewController, public MyPlaylistVMProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(MyPlaylistVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<BackSearchBar> navBar;
    QPointer<ui::Button> backButton;
    QPointer<ui::Button> addButton;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::View> emptyView;
    QPointer<ui::Button> createPlaylistButton;
    QPointer<ui::Label> emptyPlaylistLabel;
    QPointer<ui::CollectionView> collectionView;
    std::unique_ptr<MyPlaylistVM> vm;
    std::unique_ptr<MyPlaylistAdapter> adaptar;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onCreatePlaylistPressed();

    void userPlaylistsLoaded(const QList<UserPlaylistModel>& playlists) override;
    void onFailed(const QString& error) override;

private:
    void openPlaylist(const ui::IndexPath& path, const UserPlaylistModel& playlist);
};

}  // namespace varnoli
