/*
 * Builds the error path from the inside out as decoding unwinds, putting a dot between steps
 * except before an index.
 */
#include "platform/json/DecodeError.h"

namespace varnoli::json {

QString DecodeError::description() const {
    const QString where = path.isEmpty() ? QStringLiteral("the top level") : path;
    return QStringLiteral("The reply could not be decoded at %1: %2").arg(where, reason);
}

void DecodeError::prependKey(std::string_view key) {
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    // Unwinding through Token, [3] and items gives "Token", then "[3].Token", then
    // "items[3].Token".
    if (path.isEmpty() || path.startsWith(u'[')) {
        path.prepend(name);
    } else {
        path.prepend(name + u'.');
    }
}

void DecodeError::prependIndex(qsizetype index) {
    const QString step = QStringLiteral("[%1]").arg(index);
    if (path.isEmpty() || path.startsWith(u'[')) {
        path.prepend(step);
    } else {
        path.prepend(step + u'.');
    }
}

}  // namespace varnoli::json
