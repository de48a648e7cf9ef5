/*
 * Looks up the player's messages through a fixed key per case; this non-template overload is
 * chosen over the generic localized template for PlayerMessageKey.
 */
#include "core/PlayerMessageKey.h"

#include "core/LocalizedText.h"

namespace varnoli {

namespace {

// Gives the same keys tableKey(rawValue(key)) would, spelled out case by case.
QString tableKey(PlayerMessageKey key) {
    switch (key) {
        case PlayerMessageKey::unableToGetPlayUrl:
            return QStringLiteral("UnableToGetPlayUrl");
        case PlayerMessageKey::needsPro:
            return QStringLiteral("NeedsPro");
        case PlayerMessageKey::sessionInvalid:
            return QStringLiteral("SessionInvalid");
        case PlayerMessageKey::nowPlaying:
            return QStringLiteral("NowPlaying");
    }
    return QString();
}

}  // namespace

QString localized(PlayerMessageKey key) {
    return localizedText(tableKey(key));
}

}  // namespace varnoli
