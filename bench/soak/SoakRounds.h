#pragma once

#include "coordinator/MainCoordinator.h"
#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace varnoli::bench {

// A host window with the library's screens over the stub provider, and the
// screens a user keeps opening and closing: the album page, the artist page,
// the full player (a tap on its mini-player bar), and the more menu sheet. Each
// visit waits for the screen's content and, once closed, for the screen to
// be gone, with the event loop pumped throughout so replies and deferred
// deletes run.
class SoakRounds {
public:
    SoakRounds();
    ~SoakRounds();

    // Fetches what the rounds show and starts the player (paused, in its
    // bar); false when the stub provider did not answer.
    bool prepare();

    // One round of the four visits; false when a screen did not come or go.
    bool round();

private:
    bool visitAlbum();
    bool visitArtist();
    bool visitPlayer();
    bool visitMoreMenu();

    QWidget window_;
    std::unique_ptr<ui::TabBarController> tabs_;
    ui::NavigationController* navigation_ = nullptr;
    std::shared_ptr<MainCoordinator> coordinator_;
    AlbumDataModel album_;
    QList<SongDataModel> songs_;
    ArtistDataModel artist_;
    QList<ArtistDataModel> otherArtists_;
};

}  // namespace varnoli::bench
