#pragma once

#include "base/WeakRef.h"
#include "common/DownloadFollower.h"
#include "models/VideoDataModel.h"
#include "platform/media/VideoPlayer.h"
#include "screens/music-video-player/MusicVideoTopViewProtocol.h"
#include "ui/View.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnoli {

class CircularProgress;
struct VideoCardParts;
class VideoMenuView;
class VideoOptionBar;

namespace ui {
class Label;
}

// The header's height in points: 5/9 of the screen's width for the video,
// plus the texts, plus the option bar when premium features show. Decided
// the first time it is asked for and kept for the process.
double musicVideoTopHeaderHeight();
// Forgets the decided height, so a test can decide it again.
void resetMusicVideoTopHeaderHeight();

// The header of the music-video player: plays one video (from its
// downloaded file when there is one, else from its streaming path), shows
// its title and artist, and carries the watch-later, favourite, share and
// download options, kept in step with the store and a running download.
// Every option chosen goes to the delegate.
class MusicVideoTopView : public ui::View {
    Q_OBJECT

public:
    explicit MusicVideoTopView(QWidget* parent = nullptr);
    ~MusicVideoTopView() override;

    WeakRef<MusicVideoTopViewProtocol> delegate;

    ui::View* videoView;
    ui::View* overlayView;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    VideoOptionBar* optionStackView;
    VideoMenuView* watchLaterButton;
    VideoMenuView* favButton;
    VideoMenuView* shareButton;
    VideoMenuView* downloadButton;
    CircularProgress* progressView;

    // The video shown, once one was set.
    std::optional<VideoDataModel> video;
    // Told whether the player entered (true) or left full screen; does
    // nothing until the owner sets it. The embedded player has no
    // full-screen mode yet, so nothing calls it today.
    std::function<void(bool isFullscreen)> onFullscreen = [](bool) {};
    std::unique_ptr<platform::VideoPlayer> videoPlayer;
    // Follows the running download of the shown video's file, if any.
    DownloadFollower downloadObject{*this};

    // Shows `video` and plays it. What played before stops at once, and an
    // answer still due for an earlier video is dropped when it comes.
    void setVideo(const VideoDataModel& shown);
    // Plays the address in the player; a text that makes no URL does nothing.
    void playVideo(const QString& urlString);
    // Stops the player and drops any answer still due, until the next video,
    // and the running download it offered to cancel.
    void stopPlayback();
    // The watch-later, favourite and download options as the store has them.
    void updateDownloadState();
    // Offers to cancel a running download of the shown video, until it ends.
    void checkRunningDownload();

protected:
    void layoutSubviews() override;

private:
    VideoCardParts parts() const;
    void chooseSource(const VideoDataModel& shown, quint64 request);
    void favouriteTapped();
    void watchLaterTapped();
    void shareTapped();
    void downloadTapped();
    // "Downloaded" when the store holds the video's download, else "Download".
    void showDownloadOption();
    void playerStateChanged(platform::VideoPlayer::State state);

    // The latest source asked for; an answer to an earlier one is stale.
    quint64 sourceRequest_ = 0;
    // The video whose source the player has, whose watched time it counts.
    std::optional<VideoDataModel> playingVideo_;
};

}  // namespace varnoli
