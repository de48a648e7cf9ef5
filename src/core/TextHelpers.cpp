/*
 * Builds sized picture addresses, converts HTML text and formats playback times; imageURL finds
 * where to put the size suffix through extensionDot, which looks only at the URL's path.
 */
#include "core/TextHelpers.h"

#include <cmath>

namespace varnoli {

namespace {

const QString sizePlaceholder = QStringLiteral("<$size$>");
const QString sizeSuffix = QStringLiteral("_myzr");

// Where the last path component's extension starts, or -1. The host, the
// query and the fragment never count.
qsizetype extensionDot(const QString& url) {
    qsizetype pathEnd = url.size();
    for (const QChar end : {u'?', u'#'}) {
        if (const qsizetype at = url.indexOf(end); at >= 0 && at < pathEnd) {
            pathEnd = at;
        }
    }
    const QStringView path = QStringView(url).left(pathEnd);
    qsizetype pathStart = 0;
    const qsizetype schemeEnd = path.indexOf(u"://");
    const qsizetype authority = schemeEnd >= 0 ? schemeEnd + 3 : (path.startsWith(u"//") ? 2 : -1);
    if (authority >= 0) {
        pathStart = path.indexOf(u'/', authority);
        if (pathStart < 0) {
            return -1;
        }
    }
    const qsizetype componentStart = std::max(pathStart, path.lastIndexOf(u'/') + 1);
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= componentStart ? dot : -1;
}

}  // namespace

std::optional<QTextDocumentFragment> htmlToAttributedString(const QString& text) {
    if (!text.isValidUtf16()) {
        return std::nullopt;
    }
    return QTextDocumentFragment::fromHtml(text);
}

QString placeholderImageURL(const QString& text, qint64 size) {
    return text.contains(sizePlaceholder) ? imageURL(text, size) : text;
}

QString imageURL(const QString& text, qint64 size) {
    QString url = text;
    if (url.contains(sizePlaceholder)) {
        url.replace(sizePlaceholder, QString::number(size));
        return url.replace(u' ', QStringLiteral("%20"));
    }
    url.replace(u' ', QStringLiteral("%20"));
    if (const qsizetype dot = extensionDot(url); dot >= 0) {
        url.insert(dot, sizeSuffix);
    }
    return url;
}

QString timeString(double seconds) {
    const double minutes = std::trunc(seconds / 60);
    // 2^63: the first whole number of minutes a signed 64-bit count cannot hold.
    constexpr double minuteLimit = 9223372036854775808.0;
    if (!std::isfinite(minutes) || minutes >= minuteLimit || minutes < -minuteLimit) {
        return QStringLiteral("00:00");
    }
    // The cast drops fractional seconds and keeps the input's sign: 125.5 gives minutes 2 and rest
    // 5, so "02:05".
    const auto rest = static_cast<qint64>(std::fmod(seconds, 60.0));
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(rest));
}

}  // namespace varnoli
