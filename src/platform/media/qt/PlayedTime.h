#pragma once

#include <QtGlobal>

namespace varnoli::platform {

// The time a source was really played, counted from the backend's position
// updates: a step forward of a few seconds at most is playing, a bigger one
// is a seek or a restart.
class PlayedTime {
public:
    // Position updates arrive a few times a second.
    static constexpr qint64 longestPlayedStepMs = 2000;

    // A position reported while playing.
    void moveTo(qint64 positionMs) {
        const qint64 step = positionMs - lastPositionMs_;
        if (step > 0 && step <= longestPlayedStepMs) {
            playedMs_ += step;
        }
        lastPositionMs_ = positionMs;
    }
    // A position reached without playing (a seek, a new source).
    void jumpTo(qint64 positionMs) { lastPositionMs_ = positionMs; }

    qint64 lastPositionMs() const { return lastPositionMs_; }
    double seconds() const { return playedMs_ / 1000.0; }

private:
    qint64 lastPositionMs_ = 0;
    qint64 playedMs_ = 0;
};

}  // namespace varnoli::platform
