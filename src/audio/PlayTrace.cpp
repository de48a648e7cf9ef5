/*
 * Defines the trace category, which shows only warnings by default. After begin(), each step is
 * logged with its elapsed milliseconds.
 */
#include "audio/PlayTrace.h"

namespace varnoli {

Q_LOGGING_CATEGORY(playTraceLog, "varnoli.audio.trace", QtWarningMsg)

void PlayTrace::step(const char* what) const {
    if (clock_.isValid()) {
        qCDebug(playTraceLog, "%8.3f ms  %s", static_cast<double>(clock_.nsecsElapsed()) / 1e6, what);
    }
}

}  // namespace varnoli
