#pragma once

#include <QStringView>

#include <optional>

namespace varnoli {

// The whole text read as a decimal integer: an optional "+" or "-", then one
// or more of the digits 0 to 9 and nothing else (no blanks, no other digits),
// within signed 64 bits. Nothing for any other text.
std::optional<qint64> decimalInteger(QStringView text);

}  // namespace varnoli
