/*
 * Maps each AppImage case to its asset name through one table indexed by the case's numeric value,
 * and maps a name back to a case by searching that table. image() loads the library's resources
 * and then looks the name up at the asked size. The table's order must follow the enum's order,
 * because both directions rely on a case's value being its index.
 */
#include "common/AppImage.h"

#include "core/LibraryResources.h"
#include "ui/ImageAssets.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>

namespace varnoli {

namespace {

// Entry i is the name of case i. A case added to the enum needs its name at the same position
// here.
constexpr std::array<QStringView, AppImage::tmp + 1> kAssetNames{
    u"more",
    u"music",
    u"crossPlaylist",
    u"playButton",
    u"pause_music",
    u"play_circle_filled_music",
    u"repeat",
    u"repeat_one_on",
    u"repeat_on",
    u"shuffle",
    u"shuffle_on",
    u"forward.end.fill",
    u"backward.end.fill",
    u"speaker.wave.2.fill",
    u"library_add",
    u"download",
    u"queue_music",
    u"pause_fill_circle_music",
    u"expand_more",
    u"muteIcon",
    u"volume",
    u"volumeThumb",
    u"music_download",
    u"favorite_border",
    u"favorite_fill",
    u"watch_later_Outline",
    u"share",
    u"download_outline",
    u"download_menu",
    u"download_remove_menu",
    u"add_favourite_menu",
    u"remove_favourite_menu",
    u"add_watch_later_menu",
    u"remove_watch_list_menu",
    u"add_to_queue_menu",
    u"add_playlist_menu",
    u"goto_album_menu",
    u"share_menu",
    u"search",
    u"playlistDelete",
    u"play_radio",
    u"pause_radio",
    u"rbtChecked",
    u"rbtUnchecked",
    u"rbtDone",
    u"rbtError",
    u"timer",
    u"rbtDivider",
    u"add",
    u"tmp",
};

}  // namespace

std::optional<AppImage> AppImage::fromRawValue(QStringView name) {
    // The search is linear, exact and case-sensitive.
    const auto found = std::ranges::find(kAssetNames, name);
    if (found == kAssetNames.end()) {
        return std::nullopt;
    }
    // The match's offset is the case's value: "repeat" at index 6 gives repeatMusic.
    return AppImage(static_cast<Case>(found - kAssetNames.begin()));
}

QString AppImage::rawValue() const {
    return kAssetNames[value_].toString();
}

QImage AppImage::image(const QSize& size) const {
    // The resources are loaded first so the lookup by name can find the asset.
    loadLibraryResources();
    return ui::imageNamed(rawValue(), size);
}

// Hashing the name gives equal cases equal hashes.
size_t qHash(AppImage image, size_t seed) {
    return qHash(image.rawValue(), seed);
}

}  // namespace varnoli
