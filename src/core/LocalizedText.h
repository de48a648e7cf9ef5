#pragma once

#include <QString>

namespace varnoli {

// The text of `key` in the library's string table (strings/Localizable.json
// in the library's resources), read once per process. A key the table lacks
// gives the key itself, so a missing text still shows something.
QString localizedText(const QString& key);

}  // namespace varnoli
