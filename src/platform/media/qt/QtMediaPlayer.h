#pragma once

#include "platform/media/MediaPlayer.h"
#include "platform/media/qt/PlayedTime.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>

namespace varnoli::platform {

// MediaPlayer over QMediaPlayer and QAudioOutput on the GStreamer backend.
//
// Stalls: when the backend reports its buffer running low in mid-play,
// playback is held at its position until the buffer is full again (the
// backend's clock would otherwise run on and skip what arrives late). A stall
// the backend does not report is caught by a watchdog, the position standing
// still while playing, and ends when the position moves again; there is
// nothing to hold on to then, so the backend may skip ahead. Either way the
// buffer counts as empty until playback goes on.
class QtMediaPlayer final : public MediaPlayer {
    Q_OBJECT

public:
    // How long the position may stand still while playing before it counts as a stall.
    static constexpr int stallThresholdMs = 1000;

    // An empty URL makes a player without a source until replaceSource().
    explicit QtMediaPlayer(const QUrl& url, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    void setRate(float rate) override;
    float rate() const override;
    void playImmediately(float rate) override;
    void setVolume(float volume) override;
    // GStreamer decides its own start-up buffering; Qt offers no switch for it.
    void setWaitsToMinimizeStalling(bool) override {}
    void seek(double seconds) override;
    void replaceSource(const QUrl& url) override;

    bool hasSource() const override;
    bool isReadyToPlay() const override;
    bool isBufferEmpty() const override { return stalled_; }
    bool isClockStopped() const override;
    std::optional<double> currentTime() const override;
    std::optional<double> duration() const override;
    std::optional<std::pair<double, double>> lastLoadedRange() const override;
    double watchedSeconds() const override { return played_.seconds(); }
    QList<MediaMetadataItem> commonMetadata() const override;

private:
    bool wantsToPlay() const { return requestedRate_ != 0 && !ended_ && !failed_; }
    void resetForNewSource();
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void positionChanged(qint64 position);
    void fail(const QString& description);
    void stall(bool hold);
    void recover();
    void checkForStall();
    void tick();

    // Declared first so that it outlives the player using it.
    QAudioOutput output_;
    QMediaPlayer player_;
    QTimer watchdog_;
    QTimer ticker_;
    QElapsedTimer standingSince_;

    float requestedRate_ = 0;
    bool ready_ = false;
    bool failed_ = false;
    bool ended_ = false;
    bool stalled_ = false;
    bool holding_ = false;   // paused by us until the buffer is full again
    bool advanced_ = false;  // stalls count only once playback has moved
    std::optional<qint64> pendingSeekMs_;
    PlayedTime played_;
    qint64 lastTickPositionMs_ = -1;
};

class QtMediaPlayerFactory final : public MediaPlayerFactory {
public:
    QtMediaPlayerFactory();
    // The forward buffer is GStreamer's to size; Qt offers no control of it.
    std::unique_ptr<MediaPlayer> makePlayer(const QUrl& url, double preferredForwardBufferDuration) override;
    // Builds the next player, audio output attached, ahead of its URL:
    // attaching the output makes the backend find and open a sink, which
    // takes longer than a loopback request.
    void preparePlayer() override;

private:
    std::unique_ptr<QMediaDevices> devices_;  // made once the backend is pinned
    std::unique_ptr<QtMediaPlayer> prepared_;
};

// Pins the GStreamer media backend unless the environment already chose one.
// Must run before the first QMediaPlayer of the process.
void pinGStreamerMediaBackend();

}  // namespace varnoli::platform
