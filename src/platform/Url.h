#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace varnoli::platform {

// The one test of whether a text makes a URL: strictly formed (no blanks, no
// stray characters, valid percent escapes) and with a scheme.
std::optional<QUrl> makeUrl(const QString& text);

// Last component of the URL's decoded path, ignoring a trailing slash:
// "http://h/a/b.mp3?x=1" gives "b.mp3". Empty when the path is empty.
QString lastPathComponent(const QUrl& url);

// A name that is safe to use as a file name inside a folder of ours: the last
// path component of the URL text, or nothing when that is empty, "." or "..",
// or holds a path separator or a NUL character.
std::optional<QString> safeFileName(const QString& urlText);

// Percent-encodes a value that came from outside for use as one query component.
QString percentEncodedQueryValue(const QString& value);

}  // namespace varnoli::platform
