#pragma once

#include <QString>
#include <QTextDocumentFragment>

#include <optional>

namespace varnoli {

// The text read as an HTML document, as styled text; nothing when the text
// is not well-formed UTF-16 (a lone surrogate, say).
std::optional<QTextDocumentFragment> htmlToAttributedString(const QString& text);

// The URL of a content picture at `size` pixels: the "<$size$>" placeholder
// filled in, or else "_myzr" before the extension of the URL's last path
// component. Spaces are percent-encoded either way.
QString imageURL(const QString& text, qint64 size);
// A podcast list's picture address: as imageURL when it holds the size
// placeholder, otherwise the text as it is (no suffix, spaces kept).
QString placeholderImageURL(const QString& text, qint64 size);

// "mm:ss", minutes uncapped: 3600 gives "60:00", -90 gives "-1:-30".
// A time that is not a finite number of minutes gives "00:00".
QString timeString(double seconds);

}  // namespace varnoli
