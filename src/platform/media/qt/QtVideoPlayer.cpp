/*
 * Drives a QMediaPlayer whose sound goes to an owned QAudioOutput and whose frames go through a
 * QVideoSink to a VideoFrameView. It turns the backend's playback state, media status and errors
 * into VideoPlayer State and BufferState signals. Every signal passes through report(), which
 * drops repeats and anything that arrives while hasSource_ is false, so clean() mutes the source
 * being let go before replaceUrl() sets the next one. fail() marks a source failed once, and
 * play() then does nothing until a new source is set.
 */
#include "platform/media/qt/QtVideoPlayer.h"

#include "platform/media/qt/QtMediaPlayer.h"
#include "platform/media/qt/VideoFrameView.h"

namespace varnoli::platform {

std::unique_ptr<VideoPlayerFactory> VideoPlayerFactory::makeDefault() {
    // The factory may exist before any player, so the backend is pinned before the first
    // QMediaPlayer is built.
    pinGStreamerMediaBackend();
    return std::make_unique<QtVideoPlayerFactory>();
}

QtVideoPlayer::QtVideoPlayer() : display_(new VideoFrameView) {
    pinGStreamerMediaBackend();
    player_.setAudioOutput(&output_);
    player_.setVideoSink(&sink_);
    // Frames that arrive while there is no source are dropped, so a late frame of the old source
    // cannot reappear after clear().
    connect(&sink_, &QVideoSink::videoFrameChanged, display_, [this](const QVideoFrame& frame) {
        if (hasSource_) {
            display_->showFrame(frame);
        }
    });
    connect(&player_, &QMediaPlayer::playbackStateChanged, this, &QtVideoPlayer::playbackStateChanged);
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, &QtVideoPlayer::mediaStatusChanged);
    connect(&player_, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
    // Watched time grows only while the reported state is playing; entering playing resets it to
    // the current position through jumpTo().
    connect(&player_, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (hasSource_ && state_ == State::playing) {
            played_.moveTo(position);
        }
    });
}

QtVideoPlayer::~QtVideoPlayer() {
    // No signal may reach an observer while the backend tears down.
    player_.disconnect(this);
    // With no arguments, every connection of the sink goes, the frame lambda among them.
    sink_.disconnect();
    player_.stop();
    // A display nobody placed is still ours.
    if (display_ && display_->parent() == nullptr) {
        delete display_.data();
    }
}

QWidget* QtVideoPlayer::displayView() {
    return display_;
}

void QtVideoPlayer::clean() {
    hasSource_ = false;
    player_.stop();
    // hasSource_ is already false, so any status change that clearing the source causes is not
    // reported.
    player_.setSource(QUrl());
    if (display_) {
        display_->clear();
    }
    failed_ = false;
    state_ = State::none;
    bufferState_ = BufferState::none;
    played_ = PlayedTime();
}

void QtVideoPlayer::replaceUrl(const QUrl& url) {
    // clean() resets the old source's state without emitting; hasSource_ is set before setSource()
    // so the new source's first signals are reported.
    clean();
    hasSource_ = true;
    player_.setSource(url);
}

void QtVideoPlayer::play() {
    if (hasSource_ && !failed_) {
        player_.play();
    }
}

void QtVideoPlayer::playbackStateChanged(QMediaPlayer::PlaybackState state) {
    switch (state) {
        case QMediaPlayer::PlayingState:
            played_.jumpTo(player_.position());
            report(State::playing);
            return;
        case QMediaPlayer::PausedState:
            report(State::paused);
            return;
        case QMediaPlayer::StoppedState:
            // The backend may stop before it reports the end; a failure has been told already.
            if (player_.mediaStatus() == QMediaPlayer::EndOfMedia) {
                report(State::playFinished);
            } else if (state_ != State::playFinished && state_ != State::error) {
                report(State::none);
            }
            return;
    }
}

void QtVideoPlayer::mediaStatusChanged(QMediaPlayer::MediaStatus status) {
    switch (status) {
        case QMediaPlayer::NoMedia:
            report(BufferState::none);
            return;
        case QMediaPlayer::LoadingMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::StalledMedia:
            report(BufferState::buffering);
            return;
        case QMediaPlayer::LoadedMedia:
            report(BufferState::readyToPlay);
            return;
        case QMediaPlayer::BufferedMedia:
            report(BufferState::bufferFinished);
            return;
        case QMediaPlayer::EndOfMedia:
            // If the backend reported StoppedState at EndOfMedia first, state_ is already
            // playFinished and report() drops the repeat.
            report(BufferState::stop);
            report(State::playFinished);
            return;
        case QMediaPlayer::InvalidMedia:
            fail();
            return;
    }
}

void QtVideoPlayer::fail() {
    if (!hasSource_ || failed_) {
        return;
    }
    // failed_ is set before the reports and stop(), so later errors return at once and the
    // StoppedState that stop() brings leaves the error state in place.
    failed_ = true;
    report(BufferState::stop);
    report(State::error);
    player_.stop();
}

void QtVideoPlayer::report(State state) {
    if (!hasSource_ || state == state_) {
        return;
    }
    state_ = state;
    emit stateChanged(state);
}

void QtVideoPlayer::report(BufferState state) {
    if (!hasSource_ || state == bufferState_) {
        return;
    }
    bufferState_ = state;
    emit bufferStateChanged(state);
}

}  // namespace varnoli::platform
