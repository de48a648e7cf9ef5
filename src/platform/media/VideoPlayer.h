#pragma once

#include "base/ServiceContext.h"

#include <QObject>
#include <QUrl>

#include <memory>

class QWidget;

namespace varnoli::platform {

// An embedded video player: one display view and the playback of one URL at
// a time. Signals arrive on the GUI thread; none arrives for a source after
// clean() or replaceUrl() let it go, nor once the player is destroyed.
class VideoPlayer : public QObject {
    Q_OBJECT

public:
    enum class State { none, playing, paused, playFinished, error };
    Q_ENUM(State)
    enum class BufferState { none, readyToPlay, buffering, stop, bufferFinished };
    Q_ENUM(BufferState)

    using QObject::QObject;

    // Shows the frames; the caller places it and its parent may own it.
    virtual QWidget* displayView() = 0;

    // Stops and drops the current source; the display goes blank.
    virtual void clean() = 0;
    // Loads `url` in place of the current source, paused until play().
    virtual void replaceUrl(const QUrl& url) = 0;
    virtual void play() = 0;

    // Seconds actually played of the current source; seeks do not count.
    virtual double watchedSeconds() const = 0;

signals:
    // Once per state; `error` once per source, however many errors the backend reports.
    void stateChanged(varnoli::platform::VideoPlayer::State state);
    void bufferStateChanged(varnoli::platform::VideoPlayer::BufferState state);
};

// Makes the library's video players; tests install one that makes fakes.
class VideoPlayerFactory {
public:
    virtual ~VideoPlayerFactory() = default;
    // A player without a source.
    virtual std::unique_ptr<VideoPlayer> make() = 0;

    static VideoPlayerFactory& shared() { return service<VideoPlayerFactory>(); }
    static std::unique_ptr<VideoPlayerFactory> makeDefault();
};

}  // namespace varnoli::platform
