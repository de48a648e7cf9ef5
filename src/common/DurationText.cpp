/*
 * Turns a seconds count into minutes and two-digit seconds, rounding to whole seconds and keeping
 * the sign.
 */
#include "common/DurationText.h"

#include <cmath>

namespace varnoli {

QString secondsDurationText(const QString& duration) {
    bool isNumber = false;
    const double seconds = duration.trimmed().toDouble(&isNumber);
    if (!isNumber) {
        return QStringLiteral("00:00");
    }
    // An infinite or NaN value, or one beyond 1e15 seconds, gives empty text; the bound keeps
    // llround within qint64.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e15) {
        return QString();
    }
    // llround rounds halves away from zero: -0.5 gives -1, shown as "-0:01", while -0.4 gives
    // "0:00".
    const qint64 whole = std::llround(seconds);
    const QString text = minutesAndSeconds(std::abs(whole));
    return whole < 0 ? QStringLiteral("-") + text : text;
}

QString minutesAndSeconds(qint64 seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace varnoli
