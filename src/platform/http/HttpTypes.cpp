/*
 * Formats a reply for log lines from its status and body size, never from the body's content.
 */
#include "platform/http/HttpTypes.h"

namespace varnoli::platform {

QString HttpReply::bodyLength() const {
    return body.isEmpty() ? QStringLiteral("no body") : QStringLiteral("%1 bytes").arg(body.size());
}

QString HttpReply::summary() const {
    return QStringLiteral("HTTP %1, %2").arg(status).arg(bodyLength());
}

}  // namespace varnoli::platform
