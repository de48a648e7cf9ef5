/*
 * Shared helpers for the menu tests: a printer so gtest can show MenuItemType values, a setter for
 * the host's premium setting, a fixed sample song, and a reduction of built rows to their types.
 */
#pragma once

#include "common/MoreMenuModel.h"
#include "models/SongDataModel.h"
#include "platform/HostSettings.h"

#include <QList>
#include <QString>

#include <optional>
#include <ostream>
#include <utility>

namespace varnoli {

// Prints the enum's underlying integer so that failed comparisons of row lists show readable
// values.
inline std::ostream& operator<<(std::ostream& out, MenuItemType type) {
    return out << std::to_underlying(type);
}

namespace test {

// The host's premium switch, which decides the download, favourite and
// watch-later rows.
inline void setPremiumFeatureShow(bool shown) {
    platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), shown);
}

// Every item shares content id 71001, which the recorded delegate notes and their expected strings
// rely on; the artist and album ids stay absent unless they are given.
inline SongDataModel menuItem(const char* contentType, std::optional<QString> artistID = std::nullopt,
                              std::optional<QString> albumID = std::nullopt) {
    SongDataModel item;
    item.contentID = QStringLiteral("71001");
    item.title = QStringLiteral("Rain on Tin Roofs");
    item.artistname = QStringLiteral("Mira Sen");
    item.contentType = QString::fromLatin1(contentType);
    item.artistID = std::move(artistID);
    item.albumID = std::move(albumID);
    return item;
}

inline QList<MenuItemType> typesOf(const QList<MoreMenuModel>& rows) {
    QList<MenuItemType> types;
    for (const MoreMenuModel& row : rows) {
        types << row.type;
    }
    return types;
}

}  // namespace test
}  // namespace varnoli
