#include "platform/Url.h"

namespace varnoli::platform {

std::optional<QUrl> makeUrl(const QString& text) {
    if (text.isEmpty()) {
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

std::optional<QString> safeFileName(const QString& urlText) {
    const QString name = lastPathComponent(QUrl(urlText));
    const bool unsafe = name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
                        name.contains(u'\\') || name.contains(QChar(0));
    if (unsafe) {
        return std::nullopt;
    }
    return name;
}

QString percentEncodedQueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace varnoli::platform
