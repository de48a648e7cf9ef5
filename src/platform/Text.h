#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace varnoli::platform {

// Outside bytes become text with every character they carry: a leading
// byte-order mark stays as U+FEFF, where Qt's decoders silently drop it.

// The bytes as text when they are well-formed UTF-8; nothing otherwise.
std::optional<QString> strictUtf8(QByteArrayView bytes);

// Bytes already known to be well-formed UTF-8 (a parser checked them) as text.
QString validUtf8(QByteArrayView bytes);

}  // namespace varnoli::platform
