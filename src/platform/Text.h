#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace varnoli::platform {

// The bytes as text when they are well-formed UTF-8; nothing otherwise.
std::optional<QString> strictUtf8(QByteArrayView bytes);

}  // namespace varnoli::platform
