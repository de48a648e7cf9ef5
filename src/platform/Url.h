#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace varnoli::platform {

// The one test of whether a text makes a URL: strictly formed (valid percent
// escapes, no stray characters: no space, control or invisible format
// character of any script) and with a scheme.
std::optional<QUrl> makeUrl(const QString& text);

// Last component of the URL's decoded path, ignoring a trailing slash:
// "http://h/a/b.mp3?x=1" gives "b.mp3". Empty when the path is empty.
QString lastPathComponent(const QUrl& url);

// True when `name` can only mean a file directly inside the folder it is
// joined to: not empty, "." or "..", and without "/", "\", ":" or NUL (Qt
// reads a leading ":" as a resource path, other systems a drive or a stream).
bool isSafeFileName(QStringView name);

// The file name that stands for the whole path of the URL text, so two URLs
// that end alike never share it: the decoded segments joined by "%2F", with
// "%" written "%25", so the name decodes back to the path; no query or
// fragment, and the extension stays last. Nothing when the path is empty,
// not UTF-8, has a "." or ".." segment, or makes no safe file name.
std::optional<QString> safeFileName(const QString& urlText);

// Percent-encodes a value that came from outside for use as one query component.
QString percentEncodedQueryValue(const QString& value);

}  // namespace varnoli::platform
