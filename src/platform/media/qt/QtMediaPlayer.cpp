/*
 * Adapts QMediaPlayer to MediaPlayer and adds stall detection, a half-second position tick,
 * played-time accounting and a factory that can prepare one player ahead. Backend status, position
 * and error signals update per-source flags. While the caller wants to play, setRate runs two
 * timers: a watchdog that reports a stall when the position stops moving, and a ticker that emits
 * the position. holding_ marks a pause this class made itself for buffering; recover() undoes it
 * only if the caller still wants to play. A seek made before the source is ready is kept and
 * applied once it is ready.
 */
#include "platform/media/qt/QtMediaPlayer.h"

#include <QMediaMetaData>
#include <QMediaTimeRange>

#include <cmath>

namespace varnoli::platform {

namespace {

// The watchdog polls four times a second; the ticker fires every half second, as the ticked signal
// promises.
constexpr int watchdogIntervalMs = 250;
constexpr int tickIntervalMs = 500;

// Zero or less means unknown: 0 ms gives no value, 1500 ms gives 1.5.
std::optional<double> secondsFromMs(qint64 ms) {
    return ms > 0 ? std::optional<double>(ms / 1000.0) : std::nullopt;
}

}  // namespace

// Selects the GStreamer backend unless the environment already names one. Qt reads this variable
// when it loads a backend, so both constructors call this first.
void pinGStreamerMediaBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
}

QtMediaPlayer::QtMediaPlayer(const QUrl& url, QObject* parent) : MediaPlayer(parent) {
    pinGStreamerMediaBackend();
    player_.setAudioOutput(&output_);
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::mediaStatusChanged);
    connect(&player_, &QMediaPlayer::positionChanged, this, &QtMediaPlayer::positionChanged);
    // Both backend errors and InvalidMedia go through fail(), which emits failed only once per
    // source.
    connect(&player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { fail(text); });
    connect(&player_, &QMediaPlayer::durationChanged, this, &MediaPlayer::durationChanged);
    // Buffer progress is forwarded only when some buffered range is known.
    connect(&player_, &QMediaPlayer::bufferProgressChanged, this, [this] {
        if (lastLoadedRange()) {
            emit loadedRangesChanged();
        }
    });
    connect(&player_, &QMediaPlayer::metaDataChanged, this, [this] { emit timedMetadata(commonMetadata()); });

    watchdog_.setInterval(watchdogIntervalMs);
    connect(&watchdog_, &QTimer::timeout, this, &QtMediaPlayer::checkForStall);
    ticker_.setInterval(tickIntervalMs);
    connect(&ticker_, &QTimer::timeout, this, &QtMediaPlayer::tick);

    // An empty URL leaves the player without a source, which is how preparePlayer creates one.
    if (!url.isEmpty()) {
        player_.setSource(url);
    }
}

QtMediaPlayer::~QtMediaPlayer() {
    // No signal may reach an observer while the backend tears down.
    player_.disconnect(this);
    // stop() runs after the disconnect, so any status change it causes reaches no slot here.
    player_.stop();
}

void QtMediaPlayer::setRate(float rate) {
    requestedRate_ = rate;
    // A caller's pause overrides a buffering hold and stops both timers, so no stall or tick is
    // reported while paused.
    if (rate == 0) {
        holding_ = false;
        player_.pause();
        watchdog_.stop();
        ticker_.stop();
        return;
    }
    // Playing again after the end starts the source over.
    ended_ = false;
    player_.setPlaybackRate(rate);
    // While held for buffering the backend stays paused; recover() starts it once the buffer is
    // full again.
    if (!holding_) {
        player_.play();
    }
    // Restarting the clock gives playback a full stall threshold to start moving.
    standingSince_.start();
    watchdog_.start();
    ticker_.start();
}

float QtMediaPlayer::rate() const {
    return wantsToPlay() ? requestedRate_ : 0.0f;
}

// Clearing holding_ first makes setRate call play() even when a buffering hold was in force.
void QtMediaPlayer::playImmediately(float rate) {
    holding_ = false;
    setRate(rate);
}

void QtMediaPlayer::setVolume(float volume) {
    output_.setVolume(volume);
}

void QtMediaPlayer::seek(double seconds) {
    if (!std::isfinite(seconds)) {
        return;
    }
    // Negative targets clamp to 0, and the result is rounded to the millisecond: 12.3456 s becomes
    // 12346 ms.
    const auto target = static_cast<qint64>(std::llround(std::max(0.0, seconds) * 1000));
    // The jump is not listening time, and standing still right after it is not a stall yet.
    played_.jumpTo(target);
    standingSince_.start();
    // Before the source is ready only the last target is kept; mediaStatusChanged applies it when
    // the source becomes ready.
    if (!ready_) {
        pendingSeekMs_ = target;
        return;
    }
    player_.setPosition(target);
}

void QtMediaPlayer::replaceSource(const QUrl& url) {
    // Every per-source flag is reset first, so the old source's state cannot affect the new
    // source's readiness, end or stall checks.
    resetForNewSource();
    player_.setSource(url);
    if (wantsToPlay()) {
        player_.play();
    }
}

void QtMediaPlayer::resetForNewSource() {
    ready_ = false;
    failed_ = false;
    ended_ = false;
    stalled_ = false;
    holding_ = false;
    advanced_ = false;
    pendingSeekMs_.reset();
    played_.jumpTo(0);
    // -1 matches no position the backend reports, so the new source's first tick is not suppressed
    // as a repeat.
    lastTickPositionMs_ = -1;
    standingSince_.start();
}

bool QtMediaPlayer::hasSource() const {
    return !player_.source().isEmpty();
}

bool QtMediaPlayer::isReadyToPlay() const {
    return ready_ && !failed_;
}

bool QtMediaPlayer::isClockStopped() const {
    return !wantsToPlay() || stalled_;
}

std::optional<double> QtMediaPlayer::currentTime() const {
    if (!hasSource()) {
        return std::nullopt;
    }
    return player_.position() / 1000.0;
}

std::optional<double> QtMediaPlayer::duration() const {
    // Qt gives 0 for a length it does not know, as for a live stream.
    return secondsFromMs(player_.duration());
}

std::optional<std::pair<double, double>> QtMediaPlayer::lastLoadedRange() const {
    const auto intervals = player_.bufferedTimeRange().intervals();
    if (intervals.isEmpty()) {
        return std::nullopt;
    }
    const auto& last = intervals.constLast();
    return std::pair{last.start() / 1000.0, last.end() / 1000.0};
}

QList<MediaMetadataItem> QtMediaPlayer::commonMetadata() const {
    using Key = MediaMetadataItem::Key;
    const QMediaMetaData tags = player_.metaData();
    const std::pair<QMediaMetaData::Key, Key> known[] = {
        {QMediaMetaData::Title, Key::title},
        {QMediaMetaData::ContributingArtist, Key::artist},
        {QMediaMetaData::AlbumArtist, Key::artist},
        {QMediaMetaData::AlbumTitle, Key::albumName},
        {QMediaMetaData::TrackNumber, Key::trackNumber},
        {QMediaMetaData::CoverArtImage, Key::artwork},
        {QMediaMetaData::ThumbnailImage, Key::artwork},
    };
    QList<MediaMetadataItem> items;
    for (const auto& [tag, key] : known) {
        const QVariant value = tags.value(tag);
        if (!value.isValid()) {
            continue;
        }
        // Qt may hand artists as a list; the first one names the item.
        const bool isList = value.metaType() == QMetaType::fromType<QStringList>();
        // A string list is cut to its first entry; an empty list gives an empty string. Both
        // artist tags map to Key::artist, so two artist items can appear.
        items.append({key, isList ? QVariant(value.toStringList().value(0)) : value});
    }
    return items;
}

void QtMediaPlayer::mediaStatusChanged(QMediaPlayer::MediaStatus status) {
    switch (status) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::BufferedMedia:
            // Loaded, buffering and buffered all count as ready the first time they arrive; a
            // failed source never becomes ready.
            if (!ready_ && !failed_) {
                ready_ = true;
                if (pendingSeekMs_) {
                    // The pending seek is taken and cleared in one step, before readyToPlay, so
                    // observers already see the requested position.
                    player_.setPosition(*std::exchange(pendingSeekMs_, std::nullopt));
                }
                emit readyToPlay();
            }
            // In mid-play the backend's buffer ran low, or is full again.
            if (status == QMediaPlayer::BufferingMedia && advanced_ && wantsToPlay() && !holding_) {
                stall(true);
            } else if (status == QMediaPlayer::BufferedMedia && holding_) {
                recover();
            }
            return;
        case QMediaPlayer::EndOfMedia:
            watchdog_.stop();
            ticker_.stop();
            // ended_ prevents a second playedToEnd for the same ending; setRate clears it.
            if (!ended_ && !failed_) {
                ended_ = true;
                emit playedToEnd();
            }
            return;
        case QMediaPlayer::InvalidMedia:
            fail(player_.errorString());
            return;
        default:
            return;
    }
}

void QtMediaPlayer::positionChanged(qint64 position) {
    // A repeated position neither counts as played time nor resets the stall clock.
    if (position == played_.lastPositionMs()) {
        return;
    }
    played_.moveTo(position);
    standingSince_.start();
    advanced_ = true;
    // Movement ends a stall the watchdog found; a buffering hold waits for BufferedMedia instead.
    if (stalled_ && !holding_) {
        recover();
    }
}

void QtMediaPlayer::fail(const QString& description) {
    if (failed_) {
        return;
    }
    failed_ = true;
    watchdog_.stop();
    ticker_.stop();
    emit failed(MediaError{description});
}

// With hold true (the backend reported buffering) the backend is also paused; with hold false (the
// watchdog's finding) the stall is only reported.
void QtMediaPlayer::stall(bool hold) {
    if (hold) {
        holding_ = true;
        player_.pause();
    }
    if (!stalled_) {
        stalled_ = true;
        emit bufferEmpty();
    }
}

void QtMediaPlayer::recover() {
    if (holding_) {
        holding_ = false;
        if (wantsToPlay()) {
            player_.play();
        }
    }
    standingSince_.start();
    if (stalled_) {
        stalled_ = false;
        emit likelyToKeepUp();
    }
}

void QtMediaPlayer::checkForStall() {
    // The watchdog stays quiet while paused or held, before the first movement, and once a stall
    // has already been reported.
    if (!wantsToPlay() || holding_ || !advanced_ || stalled_) {
        return;
    }
    // The backend can lag behind its own position updates; poll it too.
    if (player_.position() != played_.lastPositionMs()) {
        positionChanged(player_.position());
        return;
    }
    // Example: if the position last moved at time 0 and is still there after stallThresholdMs, the
    // next poll emits bufferEmpty without pausing the backend.
    if (standingSince_.isValid() && standingSince_.elapsed() >= stallThresholdMs) {
        stall(false);
    }
}

void QtMediaPlayer::tick() {
    const qint64 position = player_.position();
    // No tick while stalled or when the position has not changed since the last tick.
    if (position == lastTickPositionMs_ || stalled_) {
        return;
    }
    lastTickPositionMs_ = position;
    emit ticked(position / 1000.0);
}

QtMediaPlayerFactory::QtMediaPlayerFactory() {
    pinGStreamerMediaBackend();
    // A player prepared for the outputs there were may hold a sink that is gone.
    devices_ = std::make_unique<QMediaDevices>();
    QObject::connect(devices_.get(), &QMediaDevices::audioOutputsChanged, devices_.get(),
                     [this] { prepared_.reset(); });
}

std::unique_ptr<MediaPlayer> QtMediaPlayerFactory::makePlayer(const QUrl& url, double) {
    if (!prepared_) {
        return std::make_unique<QtMediaPlayer>(url);
    }
    // The prepared player is handed out once; only the next preparePlayer call makes another.
    std::unique_ptr<QtMediaPlayer> player = std::move(prepared_);
    player->replaceSource(url);
    return player;
}

void QtMediaPlayerFactory::preparePlayer() {
    // At most one prepared player is kept, so repeated calls do nothing.
    if (!prepared_) {
        prepared_ = std::make_unique<QtMediaPlayer>(QUrl());
    }
}

}  // namespace varnoli::platform
