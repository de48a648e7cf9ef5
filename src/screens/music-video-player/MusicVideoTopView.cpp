/*
 * Implements the music-video header. setVideo stops what played and bumps a request counter, then
 * picks a source: the downloaded file after a short delay, else a streaming path fetched from the
 * music service. Only an answer that still matches the latest counter reaches the player. Each
 * option's caption and icon is read from the store when it is updated, and a DownloadFollower
 * watches the shown video's running download so the download option can offer to cancel it. Taps
 * go to the delegate, and a finished playback reports its watched seconds for playingVideo_, which
 * playVideo sets and stopPlayback clears.
 */
#include "screens/music-video-player/MusicVideoTopView.h"

#include "api/DownloadedFiles.h"
#include "api/MusicService.h"
#include "common/CircularProgress.h"
#include "common/DurationText.h"
#include "common/ItemDownload.h"
#include "common/TextKeys.h"
#include "core/AppData.h"
#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ContentConversions.h"
#include "platform/Url.h"
#include "screens/music-video-player/VideoCard.h"
#include "screens/music-video-player/VideoMenuView.h"
#include "screens/music-video-player/VideoOptionBar.h"
#include "ui/Animator.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include <QMetaEnum>
#include <QPointer>

#include <chrono>

namespace varnoli {

namespace {

using namespace std::chrono_literals;

// A downloaded file starts a moment after the header shows its video.
constexpr auto kLocalStartDelay = 200ms;
// Side of the download ring, placed 16 points from the right edge and 24 from the top in
// layoutSubviews.
constexpr double kProgressSide = 32;

// A function-local static keeps the decided height for the process and lets
// resetMusicVideoTopHeaderHeight clear it; empty means not decided yet.
std::optional<double>& decidedHeaderHeight() {
    static std::optional<double> height;
    return height;
}

// "Artist • 4:05", or the duration alone for a video without an artist.
QString subtitleText(const VideoDataModel& video) {
    const QString duration = secondsDurationText(video.duration);
    return video.artist ? *video.artist + QStringLiteral(" \u2022 ") + duration : duration;
}

// A new handler on the view context for each read, so every option reflects the store as it is at
// that moment.
DatabaseHandler store() {
    return DatabaseHandler{viewContext()};
}

// Gives the enum value's key name through Qt's meta-enum, for log lines; the enum must be
// registered with Qt's meta-object system.
template <class Enum>
QString nameOf(Enum value) {
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

}  // namespace

double musicVideoTopHeaderHeight() {
    std::optional<double>& height = decidedHeaderHeight();
    // The premium flag and the screen width are read only here, so later changes leave the height
    // alone until it is reset. Example: width 360 with premium features gives trunc(200) + 80 + 50
    // = 330; without them it gives 280.
    if (!height) {
        const double options = AppData::shared().isPremiumFeatureShow() ? VideoOptionBar::kHeight : 0;
        height = videoAreaHeight(ui::Screen::width()) + kVideoCardTextsHeight + options;
    }
    return *height;
}

void resetMusicVideoTopHeaderHeight() {
    decidedHeaderHeight().reset();
}

// The four option pointers alias the bar's own VideoMenuViews, so configuring them changes what
// the bar shows. They read optionStackView, which works because it is declared, and so
// initialised, before them.
MusicVideoTopView::MusicVideoTopView(QWidget* parent)
    : ui::View(parent),
      videoView(new ui::View),
      overlayView(new ui::View),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      optionStackView(new VideoOptionBar),
      watchLaterButton(optionStackView->watchLaterButton),
      favButton(optionStackView->favButton),
      shareButton(optionStackView->shareButton),
      downloadButton(optionStackView->downloadButton),
      progressView(new CircularProgress),
      videoPlayer(platform::VideoPlayerFactory::shared().make()) {
    buildVideoCard(*this, parts());
    overlayView->addSubview(progressView);
    // The ring sits on the overlay but stays hidden; checkRunningDownload hides it again on every
    // check.
    progressView->setHidden(true);

    // Each option's tap runs a handler that decides what to ask of the delegate.
    favButton->listener = [this](VideoMenuView&) { favouriteTapped(); };
    shareButton->listener = [this](VideoMenuView&) { shareTapped(); };
    downloadButton->listener = [this](VideoMenuView&) { downloadTapped(); };
    watchLaterButton->listener = [this](VideoMenuView&) { watchLaterTapped(); };

    // The player's display view moves into the video area, where layoutSubviews sizes it.
    videoPlayer->displayView()->setParent(videoView);
    videoPlayer->displayView()->show();
    connect(videoPlayer.get(), &platform::VideoPlayer::stateChanged, this,
            &MusicVideoTopView::playerStateChanged);
    connect(videoPlayer.get(), &platform::VideoPlayer::bufferStateChanged, this,
            [](platform::VideoPlayer::BufferState state) {
                log(LogLevel::info, QStringLiteral("buffer State --> ") + nameOf(state));
            });
    // Matches musicVideoTopHeaderHeight, which leaves the bar's 50 points out when premium
    // features do not show.
    optionStackView->setHidden(!AppData::shared().isPremiumFeatureShow());
}

MusicVideoTopView::~MusicVideoTopView() = default;

void MusicVideoTopView::setVideo(const VideoDataModel& shown) {
    // stopPlayback must run before chooseSource: it bumps sourceRequest_, so the new request gets
    // a fresh number and every answer due for the earlier video is ignored.
    video = shown;
    titleLabel->setText(shown.title);
    subtitleLabel->setText(subtitleText(shown));
    stopPlayback();
    chooseSource(shown, sourceRequest_);
    updateDownloadState();
    checkRunningDownload();
}

// The downloaded file first, with no request; else the streaming path. A
// video without a play URL has neither and stays stopped.
void MusicVideoTopView::chooseSource(const VideoDataModel& shown, quint64 request) {
    if (!shown.playURL) {
        return;
    }
    const auto [exists, localUrl] = checkFileExists(*shown.playURL);
    if (exists) {
        // QPointer drops the start if the view is gone; the request check drops it if setVideo or
        // stopPlayback ran during the delay.
        ui::Animator::current().after(kLocalStartDelay, [self = QPointer(this), request, url = localUrl] {
            if (self && self->sourceRequest_ == request) {
                self->playVideo(url);
            }
        });
        return;
    }
    // A video without a type is asked for as "V".
    const APIServiceCore::MusicService::StreamingPathQuery query{
        .name = *shown.playURL, .ptype = shown.type.value_or(QStringLiteral("V"))};
    APIServiceCore::MusicService::getStreamingPath(
        query,
        [this, request](std::optional<QString> path, std::optional<QString> error) {
            // A late answer for an earlier request is dropped. A failure is only logged, and the
            // player stays stopped.
            if (request != sourceRequest_) {
                return;
            }
            if (path) {
                playVideo(*path);
            } else {
                log(LogLevel::alert, error.value_or(QStringLiteral("Error")));
            }
        },
        this);
}

void MusicVideoTopView::playVideo(const QString& urlString) {
    const std::optional<QUrl> url = platform::makeUrl(urlString);
    // Nothing plays unless a video was set, so playingVideo_ always names the video shown when
    // playback began.
    if (!url || !video) {
        return;
    }
    videoPlayer->replaceUrl(*url);
    videoPlayer->play();
    playingVideo_ = video;
    checkRunningDownload();
}

void MusicVideoTopView::stopPlayback() {
    // Bumping the counter first makes every pending start or streaming answer stale.
    // showDownloadOption needs a video because it dereferences it without checking.
    ++sourceRequest_;
    videoPlayer->clean();
    playingVideo_.reset();
    downloadObject.stop();
    if (video) {
        showDownloadOption();
    }
}

void MusicVideoTopView::updateDownloadState() {
    if (!video) {
        return;
    }
    const DatabaseHandler handler = store();
    // Watch-later membership is the store's video record and favourite membership its favourite
    // record; the download state comes from its song record in showDownloadOption.
    if (handler.getVideoBy(video->contentID)) {
        watchLaterButton->configure(localized(VideoMenuKey::saved), AppImage::removeWatchLater);
    } else {
        watchLaterButton->configure(localized(VideoMenuKey::watchLater), AppImage::watchLater);
    }
    favButton->configure(localized(VideoMenuKey::favourites), handler.getFavByContentId(video->contentID)
                                                                  ? AppImage::removeFavourite
                                                                  : AppImage::addToFavourite);
    showDownloadOption();
}

void MusicVideoTopView::showDownloadOption() {
    // Precondition: video is set. Every caller checks this first.
    if (store().getSongBy(video->contentID)) {
        downloadButton->configure(QStringLiteral("Downloaded"), AppImage::removeDownload);
    } else {
        downloadButton->configure(QStringLiteral("Download"), AppImage::download_video);
    }
}

void MusicVideoTopView::checkRunningDownload() {
    if (!video) {
        return;
    }
    // The ring is hidden and the button shown on every check; only the caption marks a running
    // download.
    progressView->setHidden(true);
    downloadButton->setHidden(false);
    const std::optional<QString> key = downloadKey(toSongDataModel(*video));
    // With no download key there is nothing to follow, so any earlier follow stops.
    if (!key) {
        downloadObject.stop();
        return;
    }
    // The header's ring stays hidden; once the download ends, the option says how.
    const bool running = downloadObject.follow(
        *key, [](double) {}, [this](const platform::DownloadResult&) { showDownloadOption(); });
    // Shows "Download Cancel" only while the transfer runs and the store has no finished record
    // yet.
    if (running && !store().getSongBy(video->contentID)) {
        downloadButton->configure(QStringLiteral("Download Cancel"), AppImage::crossPlaylist);
    }
}

void MusicVideoTopView::favouriteTapped() {
    if (!delegate || !video) {
        return;
    }
    // Add or remove is chosen from the store at tap time, not from the icon shown.
    if (store().getFavByContentId(video->contentID)) {
        delegate->removeFromFavourite(*video);
    } else {
        delegate->addToFavourite(*video);
    }
}

void MusicVideoTopView::watchLaterTapped() {
    if (!delegate || !video) {
        return;
    }
    if (store().getVideoBy(video->contentID)) {
        delegate->removeFromWatchLater(*video);
    } else {
        delegate->addToWatchLater(*video);
    }
}

void MusicVideoTopView::shareTapped() {
    if (delegate && video) {
        delegate->shareVideo(*video);
    }
}

void MusicVideoTopView::downloadTapped() {
    // A running task makes this tap a cancel: it stops the transfer and the following, restores
    // the resting caption and tells the delegate. Only when no task runs is a download asked for.
    if (platform::DownloadTask* running = downloadObject.task()) {
        running->cancel();
        downloadObject.stop();
        downloadButton->configure(QStringLiteral("Download"), AppImage::download_video);
        if (delegate) {
            delegate->downloadCancelled();
        }
        return;
    }
    if (delegate && video) {
        delegate->downloadVideo(*video);
    }
}

void MusicVideoTopView::playerStateChanged(platform::VideoPlayer::State state) {
    log(LogLevel::info, QStringLiteral("player State ") + nameOf(state));
    // Every state is logged, but only the end of a started video is reported, and zero watched
    // seconds are never reported.
    if (state != platform::VideoPlayer::State::playFinished || !playingVideo_) {
        return;
    }
    const double seconds = videoPlayer->watchedSeconds();
    if (seconds > 0 && delegate) {
        delegate->videoFinished(*playingVideo_, seconds);
    }
}

VideoCardParts MusicVideoTopView::parts() const {
    return {videoView, overlayView, titleLabel, subtitleLabel, optionStackView};
}

void MusicVideoTopView::layoutSubviews() {
    layoutVideoCard(bounds(), parts());
    const QRectF videoArea = videoView->bounds();
    // The display view gets the video area's size rounded to whole pixels, for example 360 by 200.
    videoPlayer->displayView()->setGeometry(0, 0, qRound(videoArea.width()), qRound(videoArea.height()));
    // Example: bounds 360 wide puts the ring at x 312 (360 - 32 - 16), y 24.
    progressView->setFrame(QRectF(bounds().width() - kProgressSide - 16, 24, kProgressSide, kProgressSide));
}

}  // namespace varnoli
