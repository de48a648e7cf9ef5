/*
 * Formats the current local time in the library's fixed date-time form.
 */
#include "core/CurrentDateString.h"

#include <QDateTime>

namespace varnoli {

QString currentDateString() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace varnoli
