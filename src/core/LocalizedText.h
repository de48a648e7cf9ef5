#pragma once

#include <QString>
#include <QStringView>

#include <type_traits>
#include <utility>

namespace varnoli {

// The text of `key` in the library's string table (strings/Localizable.json
// in the library's resources), read once per process. A key the table lacks
// gives the key itself, so a missing text still shows something.
QString localizedText(const QString& key);

// The string-table key of a key enumeration's raw value: its first letter
// upper-cased, the rest kept as it is ("addtoQueue" gives "AddtoQueue").
QString tableKey(QStringView rawValue);

// The raw values of an enumeration of user texts, one per case in the order
// of its cases; each such enumeration specialises it beside its declaration.
template <typename Key>
struct TextKeyRawValues;

template <typename Key>
concept TextKey = std::is_enum_v<Key> && requires {
    TextKeyRawValues<Key>::values;
};

// The case's name, as the enumeration's raw value ("addtoQueue").
template <TextKey Key>
QString rawValue(Key key) {
    return TextKeyRawValues<Key>::values[std::to_underlying(key)].toString();
}

// The case's text in the string table, looked up under its table key.
template <TextKey Key>
QString localized(Key key) {
    return localizedText(tableKey(rawValue(key)));
}

}  // namespace varnoli
