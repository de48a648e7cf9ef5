#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

namespace varnoli::platform {

// Why a media source could not be played.
struct MediaError {
    QString description;
};

// One tag of the playing source, under the common key it is known by.
struct MediaMetadataItem {
    enum class Key { title, artist, albumName, trackNumber, artwork, other };

    Key key = Key::other;
    // Text for the text keys, a number for the track number, a QImage or the
    // encoded image bytes for the artwork.
    QVariant value;
};

// One loaded URL and its playback. Times are in seconds and always finite;
// a time that is not known (a live stream's duration, say) is absent.
// Every signal arrives on the GUI thread, and none once the player is
// destroyed.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // 0 pauses; any other rate plays at that speed once enough is loaded.
    virtual void setRate(float rate) = 0;
    // The rate playback runs at: 0 while paused or after the end.
    virtual float rate() const = 0;
    // Starts at `rate` at once, with whatever is loaded.
    virtual void playImmediately(float rate) = 0;
    virtual void setVolume(float volume) = 0;
    // Whether playback waits until it is likely to keep up before it starts.
    virtual void setWaitsToMinimizeStalling(bool waits) = 0;
    virtual void seek(double seconds) = 0;
    // Plays `url` in place of the current source, keeping rate and volume.
    virtual void replaceSource(const QUrl& url) = 0;

    virtual bool hasSource() const = 0;
    virtual bool isReadyToPlay() const = 0;
    // True while playback stands still for want of data.
    virtual bool isBufferEmpty() const = 0;
    // True when the source's clock does not run (paused, stalled or ended).
    virtual bool isClockStopped() const = 0;
    virtual std::optional<double> currentTime() const = 0;
    virtual std::optional<double> duration() const = 0;
    // The last loaded stretch of the source, from and to.
    virtual std::optional<std::pair<double, double>> lastLoadedRange() const = 0;
    // Seconds actually played since the player was made; seeks do not count.
    virtual double watchedSeconds() const = 0;
    virtual QList<MediaMetadataItem> commonMetadata() const = 0;

signals:
    void bufferEmpty();
    void likelyToKeepUp();
    void readyToPlay();
    // Once per source, however many errors the backend reports for it.
    void failed(const varnoli::platform::MediaError& error);
    void durationChanged();
    void loadedRangesChanged();
    void timedMetadata(const QList<varnoli::platform::MediaMetadataItem>& metadata);
    // Every half second of playback while the position moves.
    void ticked(double seconds);
    void playedToEnd();
};

class MediaPlayerFactory {
public:
    virtual ~MediaPlayerFactory() = default;

    // A player for `url`, at rate 0 until told otherwise. The forward buffer
    // duration asks the backend to load that many seconds ahead (0: its own
    // choice).
    virtual std::unique_ptr<MediaPlayer> makePlayer(const QUrl& url,
                                                    double preferredForwardBufferDuration) = 0;

    // Says that a player will be asked for soon, its URL not known yet: the
    // factory may set up now whatever does not depend on the URL.
    virtual void preparePlayer() {}
};

}  // namespace varnoli::platform
