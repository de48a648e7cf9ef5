#include "platform/Url.h"

#include "platform/Text.h"

#include <QStringList>

#include <algorithm>

namespace varnoli::platform {

namespace {

bool isStrayCharacter(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
            return true;
        default:
            return false;
    }
}

// Qt's strict mode refuses ASCII blanks and controls, but percent-encodes the
// other spaces and controls as if they were letters.
bool hasStrayCharacter(QStringView text) {
    return !text.isValidUtf16() ||
           std::ranges::any_of(text.toUcs4(), [](uint c) { return isStrayCharacter(char32_t(c)); });
}

// The path's segments, decoded, without the slashes that lead or trail it.
// Split before decoding, so an encoded "/" stays inside its segment. Nothing
// when a segment is not UTF-8.
std::optional<QStringList> decodedPathSegments(const QUrl& url) {
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    QStringView path = encodedPath;
    QStringList segments;
    if (path.startsWith(u'/')) {
        path = path.sliced(1);
    }
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    if (path.isEmpty()) {
        return segments;
    }
    for (QStringView encoded : path.split(u'/')) {
        std::optional<QString> segment = strictUtf8(QByteArray::fromPercentEncoding(encoded.toLatin1()));
        if (!segment) {
            return std::nullopt;
        }
        segments << std::move(*segment);
    }
    return segments;
}

bool isDotSegment(const QString& segment) {
    return segment == u"." || segment == u"..";
}

}  // namespace

std::optional<QUrl> makeUrl(const QString& text) {
    if (text.isEmpty() || hasStrayCharacter(text)) {
        return std::nullopt;
    }
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

QString lastPathComponent(const QUrl& url) {
    // Split before decoding, so an encoded "/" stays inside its component.
    QString path = url.path(QUrl::FullyEncoded);
    while (path.size() > 1 && path.endsWith(u'/')) {
        path.chop(1);
    }
    if (path == u"/") {
        return path;
    }
    return QUrl::fromPercentEncoding(path.section(u'/', -1).toUtf8());
}

bool isSafeFileName(QStringView name) {
    if (name.isEmpty() || name == u"." || name == u"..") {
        return false;
    }
    return std::ranges::none_of(
        name, [](QChar c) { return c == u'/' || c == u'\\' || c == u':' || c == QChar::Null; });
}

std::optional<QString> safeFileName(const QString& urlText) {
    const QUrl url(urlText);
    const std::optional<QStringList> segments = url.isValid() ? decodedPathSegments(url) : std::nullopt;
    if (!segments || segments->isEmpty() || std::ranges::any_of(*segments, isDotSegment)) {
        return std::nullopt;
    }
    QStringList escaped;
    for (QString segment : *segments) {
        escaped << segment.replace(u'%', QStringLiteral("%25"));
    }
    QString name = escaped.join(QStringLiteral("%2F"));
    if (!isSafeFileName(name)) {
        return std::nullopt;
    }
    return name;
}

QString percentEncodedQueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace varnoli::platform
