#pragma once

#include "common/DownloadFollower.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "screens/music-player/MusicPlayerAdapter.h"
#include "screens/music-player/MusicPlayerVM.h"
#include "screens/music-player/MusicPlayerView.h"
#include "screens/music-player/VolumeVC.h"
#include "ui/BarButtonItem.h"

#include <QColor>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace varnoli {

namespace ui {
class GradientLayer;
}

// The one full-screen player of the process, the content of the
// mini-player bar: collapsed, the bar shows the song, its artwork, the
// progress and the bar's buttons; opened, this screen with its controls.
class MusicPlayerVC : public MusicPlayerPresenting,
                      public MusicPlayerVMProtocol,
                      public MusicPlayerAdapterProtocol,
                      public VolumeProtocol {
    Q_OBJECT

public:
    using EnvironmentMaker = std::function<MusicPlayerVM::Environment()>;

    // The engine's environment is made at the one-time set-up.
    explicit MusicPlayerVC(EnvironmentMaker environment = MusicPlayerVM::systemEnvironment);
    // Reports the play status, as the player goes.
    ~MusicPlayerVC() override;

    void play(const QList<SongDataModel>& songs, qint64 index) override;
    void togglePlayPause() override;
    void stopPlayback() override;
    void remoteControlReceived(const ui::Event& event) override;
    // Also empties the view model's list, so nothing can start the old one.
    void forgetList() override;

    MusicPlayerVM* vm() const { return vm_.get(); }
    MusicPlayerAdapter* adapter() const { return adapter_.get(); }
    // The view tree, made on first use.
    MusicPlayerView& outlets();
    bool isUpdate() const { return isUpdate_; }
    AudioPlayerMode repateMood() const { return repateMood_; }
    const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }
    ui::BarButtonItem* playPopupItemButton() const { return playPopupItemButton_; }
    ui::BarButtonItem* dismissPopupItemButton() const { return dismissPopupItemButton_; }
    ui::BarButtonItem* backPopupItemButton() const { return backPopupItemButton_; }
    ui::BarButtonItem* forwardPopItemButton() const { return forwardPopItemButton_; }

    // Controls.
    void onBackPressed();
    void onSliderChange();
    void onPlayPressed();
    void backMusic();
    void forwardMusic();
    void onReparePressed();
    void onSuffelPressed();
    void onVolumePressed();
    void onAddToLibraryPressed();
    void onAddToQueuePressed();
    void onDownloadPressed();
    void onFavouritePressed();
    void playFromBarButton();
    void dismissPopup();

    // MusicPlayerVMProtocol
    void downloadCompleted() override;
    void downloadStarted() override;
    void downloadRefused(const QString& message) override;
    void currentPlaying(qint64 index) override;
    void showPlayingControls() override;
    void showPausedControls() override;
    void showStoppedControls() override;
    void updateProgress(float progress, double currentTime) override;
    void playingState(const AudioPlayerState& state) override;

    void pagerDidChange(const SongDataModel& song, qint64 index, const std::optional<QColor>& color) override;
    void volumeDidChange(float volume) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    void viewSetup();
    void makeBarItems();
    void showBarItems(const QList<ui::BarButtonItem*>& items);
    // Moves to the song at `index` by a skip control.
    void skipTo(qint64 index);

    // Display.
    void updateSkipButtons();
    void updateFavouriteAndDownloadButtons();
    void updateSongInfo();
    void updateDownloadState(const SongDataModel& song);
    void checkDownload(const SongDataModel& song);
    void showDownloadLook(bool downloaded);
    void showSongInfo(const SongDataModel& song, const std::optional<QColor>& color);
    void updateGradient(const QColor& color);
    void postCurrentMusicIndex();
    void setPlayState(const AudioPlayerState& state);
    void showToast(const QString& text);
    // Loads the song's artwork into the bar and, without a colour, colours
    // the gradient from it; an answer about a song no longer shown is dropped.
    void loadBarArtwork(const SongDataModel& song, bool wantsColor);

    EnvironmentMaker environment_;
    MusicPlayerView* view_ = nullptr;
    std::unique_ptr<MusicPlayerVM> vm_;
    std::unique_ptr<MusicPlayerAdapter> adapter_;
    std::shared_ptr<ui::GradientLayer> gradientLayer_;
    QPointer<ui::BarButtonItem> playPopupItemButton_;
    QPointer<ui::BarButtonItem> dismissPopupItemButton_;
    QPointer<ui::BarButtonItem> backPopupItemButton_;
    QPointer<ui::BarButtonItem> forwardPopItemButton_;
    AudioPlayerMode repateMood_;
    bool isUpdate_ = false;
    // Tags artwork answers: only the latest song shown takes them.
    quint64 artworkRequest_ = 0;
    // The running download of the song shown, if any.
    DownloadFollower downloadFollower_{*this};
};

}  // namespace varnoli
