#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace varnoli {
class MainCoordinator;
namespace ui {
class NavigationController;
class TabBarController;
class ViewController;
}  // namespace ui
}  // namespace varnoli

// The tour's walk through the user's library of playlists: the curated
// grid, the user's own playlists and one of them, the add-to-playlist sheet
// chosen from a song's more menu on an album page, and the create sheet with
// a name typed. Each action pairs with a check that it has finished.
class PlaylistTourSteps : public QObject {
public:
    PlaylistTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~PlaylistTourSteps() override;

    // Starts from the host's own screen, whatever the earlier steps left.
    void openCuratedGrid();
    bool curatedGridShown() const;
    void openMyPlaylists();
    bool myPlaylistsShown() const;
    void openFirstPlaylist();
    bool playlistDetailsShown() const;
    void openAlbum();
    bool albumShown() const;
    void openSongMenu();
    bool songMenuShown() const;
    void chooseAddToPlaylist();
    bool addSheetShown() const;
    // Back on the user's playlists, the create sheet with a name typed.
    void openCreateSheet();
    bool createSheetShown() const;

private:
    varnoli::ui::ViewController* top() const;

    QPointer<varnoli::ui::NavigationController> navigation_;
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
};
