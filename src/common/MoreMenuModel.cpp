/*
 * Maps menu-origin raw strings to MenuFromType cases and back by their position in one table. It
 * also builds a menu row for a MenuItemType from a second table of title key and icon, localising
 * the title.
 */
#include "common/MoreMenuModel.h"

#include "common/TextKeys.h"

#include <array>
#include <utility>

namespace varnoli {

namespace {

// Position is the Case value: the string at index i is case i, so this order must match the
// enum's.
constexpr std::array<QStringView, 11> kFromRawValues = {
    u"S", u"R", u"A", u"PD", u"VD", u"P", u"UP", u"V", u"", u"Download", u"Favourite",
};

struct RowLook {
    MenuTitleKey title;
    AppImage::Case icon;
};

// By MenuItemType. No screen builds queue or share rows; they get the
// images made for them all the same. The artist row has no icon of its own.
constexpr std::array<RowLook, 13> kRowLooks = {{
    {MenuTitleKey::downloadOffline, AppImage::downloadOffline},
    {MenuTitleKey::removeFromDownload, AppImage::removeDownload},
    {MenuTitleKey::addtoFavourites, AppImage::addToFavourite},
    {MenuTitleKey::removeFromFavourites, AppImage::removeFavourite},
    {MenuTitleKey::addtoWatchLater, AppImage::addWatchLater},
    {MenuTitleKey::removeFromWatchLater, AppImage::removeWatchLater},
    {MenuTitleKey::addtoPlaylist, AppImage::addToPlaylist},
    {MenuTitleKey::addtoQueue, AppImage::addToQueue},
    {MenuTitleKey::gotoAlbum, AppImage::gotoAlbum},
    {MenuTitleKey::gotoArtist, AppImage::gotoAlbum},
    {MenuTitleKey::share, AppImage::shareMenu},
    {MenuTitleKey::removeFromPlaylist, AppImage::playlistDelete},
    {MenuTitleKey::deletePlaylist, AppImage::playlistDelete},
}};

}  // namespace

// Linear search by exact, case-sensitive comparison; text matching no entry gives nothing.
std::optional<MenuFromType> MenuFromType::fromRawValue(QStringView rawValue) {
    for (std::size_t index = 0; index < kFromRawValues.size(); ++index) {
        if (kFromRawValues[index] == rawValue) {
            return MenuFromType(static_cast<Case>(index));
        }
    }
    return std::nullopt;
}

QString MenuFromType::rawValue() const {
    // value_ indexes the table directly, so every Case must fall within its 11 entries.
    return kFromRawValues[value_].toString();
}

MoreMenuModel MoreMenuModel::of(MenuItemType type) {
    // The enum's underlying value indexes kRowLooks, so its 13 entries must follow MenuItemType's
    // order.
    const RowLook& look = kRowLooks[std::to_underlying(type)];
    // The title is localised when the row is built, and the icon case and type are kept as they
    // are.
    return {localized(look.title), look.icon, type};
}

}  // namespace varnoli
