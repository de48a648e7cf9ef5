#pragma once

#include "common/AppImage.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace varnoli {

// The actions a more-menu row stands for, in the order of MoreMenuDelegate's
// operations.
enum class MenuItemType {
    offlineDownload,
    removeDownload,
    addFavourite,
    removeFavourite,
    addWatchLater,
    removeWatchLater,
    addToPlaylist,
    addToQueue,
    gotoAlbum,
    gotoArtist,
    share,
    removeFromPlaylist,
    deletePlaylist,
};

// The screen that opened a more menu; it decides the go-to rows of a song.
class MenuFromType {
public:
    enum Case : quint8 {
        Songs,
        Album,
        Artist,
        Podcast,
        PodCastVideo,
        Playlist,
        UserPlaylist,
        Video,
        None,
        Download,
        Favourite,
    };

    constexpr MenuFromType(Case value) : value_(value) {}

    // Only the exact raw values name a case.
    static std::optional<MenuFromType> fromRawValue(QStringView rawValue);

    constexpr operator Case() const { return value_; }

    // "S", "R", "A", "PD", "VD", "P", "UP", "V", "", "Download" or "Favourite".
    QString rawValue() const;

private:
    Case value_;
};

// One row of a more menu: its caption, already localized, and its icon.
struct MoreMenuModel {
    QString title;
    AppImage icon;
    MenuItemType type;

    // The row of that kind, with its own caption and icon.
    static MoreMenuModel of(MenuItemType type);
};

}  // namespace varnoli
