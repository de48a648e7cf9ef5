#pragma once

#include <QElapsedTimer>
#include <QLoggingCategory>

namespace varnoli {

Q_DECLARE_LOGGING_CATEGORY(playTraceLog)

// The engine's steps from loading an item to its playing, each with the
// time since the item began loading, on the "varnoli.audio.trace" logging
// category. Off unless turned on, as with
// QT_LOGGING_RULES="varnoli.audio.trace.debug=true"; a step then costs the
// check of one flag.
class PlayTrace {
public:
    void begin() { clock_.start(); }
    void step(const char* what) const;

private:
    QElapsedTimer clock_;
};

}  // namespace varnoli
