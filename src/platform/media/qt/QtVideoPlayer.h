#pragma once

#include "platform/media/VideoPlayer.h"
#include "platform/media/qt/PlayedTime.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoSink>

namespace varnoli::platform {

class VideoFrameView;

// VideoPlayer over QMediaPlayer, QAudioOutput and a video sink whose frames
// a view of our own paints. States follow the backend's playback state and
// media status, each reported once when it changes; a source's errors count
// as one failure, after which the player stays stopped.
class QtVideoPlayer final : public VideoPlayer {
    Q_OBJECT

public:
    QtVideoPlayer();
    ~QtVideoPlayer() override;

    QWidget* displayView() override;
    void clean() override;
    void replaceUrl(const QUrl& url) override;
    void play() override;
    double watchedSeconds() const override { return played_.seconds(); }

private:
    void playbackStateChanged(QMediaPlayer::PlaybackState state);
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void fail();
    void report(State state);
    void report(BufferState state);

    // Declared first so that they outlive the player using them.
    QAudioOutput output_;
    QVideoSink sink_{this};  // a child, so a tool can find the frames it receives
    QMediaPlayer player_;
    QPointer<VideoFrameView> display_;

    // False between clean() and the next source: the backend's signals about
    // the source it lets go reach nobody.
    bool hasSource_ = false;
    bool failed_ = false;
    State state_ = State::none;
    BufferState bufferState_ = BufferState::none;
    PlayedTime played_;
};

class QtVideoPlayerFactory final : public VideoPlayerFactory {
public:
    std::unique_ptr<VideoPlayer> make() override { return std::make_unique<QtVideoPlayer>(); }
};

}  // namespace varnoli::platform
