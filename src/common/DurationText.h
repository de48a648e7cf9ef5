#pragma once

#include <QString>

namespace varnoli {

// A row's duration line for a duration sent as seconds: " 245 \n" gives
// "4:05", minutes uncapped; a text that is no number gives "00:00", and a
// number that makes no time the empty text.
QString secondsDurationText(const QString& duration);

// Whole seconds as minutes and two-digit seconds: 245 gives "4:05".
QString minutesAndSeconds(qint64 seconds);

}  // namespace varnoli
