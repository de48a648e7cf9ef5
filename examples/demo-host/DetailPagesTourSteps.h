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

// The tour's walk through the album and artist pages: an album with its
// songs, caller-tune marks and albums row, played from its header, a song's
// more menu and caller-tune offer from its row, a download from the menu, a
// playlist, and an artist (header, the downloaded song played from its file,
// biography read in full, banner, songs, albums, other artists).
// Each action pairs with a check that it has finished.
class DetailPagesTourSteps : public QObject {
public:
    DetailPagesTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~DetailPagesTourSteps() override;

    // The album page on top, its songs and artwork shown.
    bool albumShown() const;
    // The header's play: the album plays from its first song.
    void playAlbum();
    // Its first row marked as the song playing, the bar showing that song.
    bool albumPlaysFromFirstSong() const;
    void scrollToAlbumsRow();
    bool albumsRowShown() const;
    void openSongMenu();
    bool songMenuShown() const;
    void offerCallerTune();
    bool callerTuneOfferShown() const;
    // Downloads the second song from its menu.
    void downloadSong();
    bool songDownloaded() const;
    void openPlaylist();
    bool playlistShown() const;
    // The artist of the album, with the popular artists as the others.
    void openArtist();
    bool artistShown() const;
    // The song downloaded from the album page, as the artist page lists it.
    void showDownloadedSong();
    bool downloadedSongShown() const;
    // Plays it from that row: the player takes it from its file, not the network.
    void playDownloadedSong();
    bool downloadedSongPlays() const;
    void readBiography();
    bool biographyRead() const;
    void scrollToOtherArtists();
    bool otherArtistsShown() const;

private:
    varnoli::ui::ViewController* top() const;

    QPointer<varnoli::ui::NavigationController> navigation_;
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
    int downloadedRow_ = 0;
};
