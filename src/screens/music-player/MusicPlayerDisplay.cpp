// What the player shows: the song, its colours and artwork, in the screen
// and in the bar; the engine's states and progress; the song's download.
#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CircularProgress.h"
#include "common/DurationText.h"
#include "common/ItemDownload.h"
#include "common/indicators/LoadingButton.h"
#include "core/Log.h"
#include "core/TextHelpers.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ContentType.h"
#include "platform/DownloadManager.h"
#include "platform/ImageLoader.h"
#include "platform/NotificationCenter.h"
#include "platform/Url.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/GradientLayer.h"
#include "ui/Label.h"
#include "ui/PagerView.h"
#include "ui/PopupItem.h"
#include "ui/Slider.h"
#include "ui/StackView.h"
#include "ui/Toast.h"

#include <QPointer>

#include <cmath>

namespace varnoli {

namespace {

const QString kLive = QStringLiteral("LM");
const QString kWaitingForConnection = QStringLiteral("Waiting for connection");

// A live song has trackType "LM"; no song is never live.
bool isLive(const std::optional<SongDataModel>& song) {
    return song && song->trackType == kLive;
}

// Minutes and seconds of a duration in seconds ("3:05"); "00:00" when the text is no number.
QString durationText(const SongDataModel& song) {
    // Podcast durations show as stored. Other durations are parsed as seconds: "abc" or "inf"
    // gives "00:00", "-4" is clamped to 0, and 185.6 rounds to 186.
    if (ContentType(song.contentType).rawValue() == QLatin1String("PD")) {
        return song.duration;
    }
    bool isNumber = false;
    const double seconds = song.duration.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(seconds)) {
        return QStringLiteral("00:00");
    }
    return minutesAndSeconds(std::llround(std::max(0.0, seconds)));
}

}  // namespace

void MusicPlayerVC::updateSkipButtons() {
    // With a single song at index 0, both directions are off.
    const bool canGoBack = index_ != 0;
    const bool canGoOn = index_ != songList_.size() - 1;
    view_->backwardButton->setEnabled(canGoBack);
    view_->forewardButton->setEnabled(canGoOn);
    // The bar's skip buttons follow the same rule once they exist; only the back one is checked.
    if (backPopupItemButton_) {
        backPopupItemButton_->setEnabled(canGoBack);
        forwardPopItemButton_->setEnabled(canGoOn);
    }
    // Each skip-button refresh also broadcasts the current index.
    postCurrentMusicIndex();
}

void MusicPlayerVC::postCurrentMusicIndex() {
    const std::optional<SongDataModel> song = currentSong();
    if (!song) {
        return;
    }
    // A missing album or artist ID is posted as a null QVariant, not an empty string.
    const auto orNull = [](const std::optional<QString>& text) {
        return text ? QVariant(*text) : QVariant();
    };
    platform::NotificationCenter::shared().post(currentMusicIndexNotification(), {},
                                                {{QStringLiteral("index"), index_},
                                                 {QStringLiteral("albumID"), orNull(song->albumID)},
                                                 {QStringLiteral("artistID"), orNull(song->artistID)}});
}

// Runs whenever the shown song may have changed: the download button and
// ring follow the song shown, never the one shown before.
void MusicPlayerVC::updateFavouriteAndDownloadButtons() {
    const std::optional<SongDataModel> song = currentSong();
    if (!song) {
        return;
    }
    const AppImage heart = DatabaseHandler{viewContext()}.getFavByContentId(song->contentID)
                               ? AppImage::favourite_fill
                               : AppImage::favourites;
    view_->favouriteButtonn->setImage(heart.image());
    updateDownloadState(*song);
}

void MusicPlayerVC::updateSongInfo() {
    const std::optional<SongDataModel> song = currentSong();
    // Both a song and a colour record are needed; before the adapter exists, or outside its
    // records, nothing changes.
    const std::optional<ArtworkColors> colors = adapter_ ? adapter_->colorsAt(index_) : std::nullopt;
    if (!song || !colors) {
        return;
    }
    view_->titleLabel->setText(song->title);
    view_->subtitleLabel->setText(song->artistname.value_or(QString()));
    view_->totalDurationLabel->setText(durationText(*song));
    updateGradient(colors->background);
    view_->titleLabel->setTextColor(colors->primary);
    view_->subtitleLabel->setTextColor(colors->secondary);
    // With no colour given, the bar artwork load also analyses its colours for the gradient.
    showSongInfo(*song, std::nullopt);
}

void MusicPlayerVC::updateDownloadState(const SongDataModel& song) {
    // The earlier song's download is unfollowed first, so its callbacks cannot move the ring for
    // this song.
    downloadFollower_.stop();
    // A stored song shows as downloaded, one still downloading is followed, and any other song
    // shows the plain button.
    if (DatabaseHandler{viewContext()}.getSongBy(song.contentID)) {
        showDownloadLook(true);
        return;
    }
    const std::optional<QString> key = downloadKey(song);
    if (key && platform::DownloadManager::shared().isDownloadInProgress(*key)) {
        checkDownload(song);
    } else {
        showDownloadLook(false);
    }
}

void MusicPlayerVC::showDownloadLook(bool downloaded) {
    view_->progressView->setHidden(true);
    // The ring is reset to 0 as it hides, so the next follow starts from its own progress.
    view_->progressView->setProgress(0, true);
    view_->downloadButton->setHidden(false);
    view_->downloadButton->setSelected(downloaded);
}

// Follows the running download of the song with the ring, until it ends or
// another song is shown. Its record and report come from the download flow.
void MusicPlayerVC::checkDownload(const SongDataModel& song) {
    const std::optional<QString> key = downloadKey(song);
    const bool following =
        key && downloadFollower_.follow(
                   *key, [this](double fraction) { view_->progressView->setProgress(fraction, true); },
                   [this](const platform::DownloadResult& result) { showDownloadLook(result.has_value()); });
    // With no key, or when follow declines, the plain download look shows instead of the ring.
    if (!following) {
        showDownloadLook(false);
        return;
    }
    // The button hides and the ring starts at the task's current progress without animation; later
    // steps animate.
    view_->downloadButton->setSelected(false);
    view_->downloadButton->setHidden(true);
    view_->progressView->setProgress(downloadFollower_.task()->progress(), false);
    view_->progressView->setHidden(false);
}

// The view model's download reports name no song: the look follows the
// song shown, whatever was downloading.
void MusicPlayerVC::downloadStarted() {
    if (const std::optional<SongDataModel> song = currentSong()) {
        updateDownloadState(*song);
    }
}

void MusicPlayerVC::downloadCompleted() {
    if (const std::optional<SongDataModel> song = currentSong()) {
        updateDownloadState(*song);
    }
}

void MusicPlayerVC::downloadRefused(const QString& message) {
    showToast(message);
}

void MusicPlayerVC::showSongInfo(const SongDataModel& song, const std::optional<QColor>& color) {
    popupItem()->setTitle(song.title);
    popupItem()->setSubtitle(song.artistname.value_or(QString()));
    if (color) {
        updateGradient(*color);
    }
    loadBarArtwork(song, !color);
}

void MusicPlayerVC::loadBarArtwork(const SongDataModel& song, bool wantsColor) {
    // Each bar artwork load gets a new number. isLatest drops answers of older loads, and answers
    // for a destroyed screen, through the QPointer.
    const quint64 request = ++artworkRequest_;
    const std::optional<QUrl> url =
        platform::makeUrl(imageURL(song.image, MusicPlayerAdapter::kArtworkPixels));
    if (!url) {
        log(LogLevel::alert, QStringLiteral("No artwork address for ") + song.contentID);
        return;
    }
    QPointer<MusicPlayerVC> screen = this;
    const auto isLatest = [screen, request] { return screen && screen->artworkRequest_ == request; };
    platform::ImageLoader::shared().load(
        *url, [screen, isLatest, wantsColor](const platform::ImageLoader::Result& result) {
            if (!isLatest()) {
                return;
            }
            if (!result) {
                log(LogLevel::alert, result.error());
                return;
            }
            screen->popupItem()->setImage(*result);
            // When the caller gave a colour, only the artwork is set. Otherwise the gradient takes
            // the full colours' background, else the average, else the accent.
            if (!wantsColor) {
                return;
            }
            platform::analyseColors(
                *result, platform::ColorQuality::high, screen,
                [screen, isLatest](const platform::ColorAnalysis& analysis) {
                    if (!isLatest()) {
                        return;
                    }
                    screen->updateGradient(analysis.colors ? analysis.colors->background
                                                           : analysis.average.value_or(AppColor::accent()));
                });
        });
}

void MusicPlayerVC::updateGradient(const QColor& color) {
    if (gradientLayer_) {
        // The gradient runs from transparent white to the colour.
        gradientLayer_->setColors({QColor::fromRgbF(1, 1, 1, 0), color});
    }
}

void MusicPlayerVC::currentPlaying(qint64 index) {
    log(LogLevel::info, QStringLiteral("Index playing : %1").arg(index));
    // A repeated report of the same index is ignored, so the slider and pager are not reset again.
    if (index == index_) {
        return;
    }
    index_ = index;
    // Unlike skipTo, the pager scrolls here with animation.
    view_->pagerView->scrollToItem(int(index_), true);
    updateSongInfo();
    view_->songSlider->setValue(0);
    updateSkipButtons();
    updateFavouriteAndDownloadButtons();
    const std::optional<SongDataModel> song = currentSong();
    const std::optional<ArtworkColors> colors = adapter_->colorsAt(index_);
    if (song && colors) {
        // updateSongInfo above already started a bar load that analyses colours. This second load
        // bumps artworkRequest_, so that load's answers are dropped and the cached background
        // stands.
        showSongInfo(*song, colors->background);
    }
    postCurrentMusicIndex();
}

void MusicPlayerVC::playingState(const AudioPlayerState& state) {
    // A live song hides the bottom view and disables repeat, shuffle and the slider.
    const bool live = isLive(currentSong());
    view_->bottomView->setHidden(live);
    view_->repateButton->setEnabled(!live);
    view_->suffelButton->setEnabled(!live);
    view_->songSlider->setEnabled(!live);
    // The state is stored and broadcast before the play button changes.
    setPlayState(state);
    LoadingButton* button = view_->playButton;
    switch (state.stateCase()) {
        case AudioPlayerState::buffering:
            button->startLoading(true);
            break;
        case AudioPlayerState::playing:
        case AudioPlayerState::paused:
        case AudioPlayerState::stopped:
            button->stopLoading();
            break;
        case AudioPlayerState::waitingForConnection:
            button->startLoading(true);
            showToast(kWaitingForConnection);
            break;
        case AudioPlayerState::Case::failed: {
            button->stopLoading();
            // Nothing plays: the play look, and why.
            showPausedControls();
            // An empty reason is logged but raises no toast.
            const QString reason = state.error() ? state.error()->localizedDescription() : QString();
            log(LogLevel::alert, reason);
            if (!reason.isEmpty()) {
                showToast(reason);
            }
            break;
        }
    }
}

void MusicPlayerVC::setPlayState(const AudioPlayerState& state) {
    playState_ = state;
    platform::NotificationCenter::shared().post(musicStateNotification());
}

void MusicPlayerVC::showPlayingControls() {
    view_->showPlayImage(AppImage::pauseCircleFillMusic);
    playPopupItemButton_->setImage(AppImage(AppImage::pauseFill).image());
    // Radio shows only play in the bar; other lists show back, play and forward. The paused look
    // shows play and dismiss instead.
    showBarItems(isRadio ? QList<ui::BarButtonItem*>{playPopupItemButton_}
                         : QList<ui::BarButtonItem*>{backPopupItemButton_, playPopupItemButton_,
                                                     forwardPopItemButton_});
}

void MusicPlayerVC::showPausedControls() {
    view_->showPlayImage(AppImage::playCircleFillMusic);
    playPopupItemButton_->setImage(AppImage(AppImage::playFill).image());
    showBarItems({playPopupItemButton_, dismissPopupItemButton_});
}

void MusicPlayerVC::showStoppedControls() {
    view_->songSlider->setValue(0);
    showPausedControls();
    // Stopping rewinds both the slider and the bar's progress to 0.
    popupItem()->setProgress(0);
}

void MusicPlayerVC::updateProgress(float progress, double currentTime) {
    // A live song shows a full slider and "Live" instead of its duration; the current time still
    // updates.
    if (isLive(currentSong())) {
        view_->songSlider->setValue(1.0);
        popupItem()->setProgress(1.0);
        view_->totalDurationLabel->setText(QStringLiteral("Live"));
    } else {
        view_->songSlider->setValue(progress);
        popupItem()->setProgress(progress);
    }
    view_->currentTimeLabel->setText(timeString(currentTime));
}

void MusicPlayerVC::showToast(const QString& text) {
    ui::ToastPresenter::current().show(*view_, text);
}

}  // namespace varnoli
