#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

namespace varnoli {

// The named images of the library's resources that screens draw their
// controls with. A case's raw value is its asset name, used exactly as it
// is: case `favourites` is the image "favorite_border".
class AppImage {
public:
    enum Case : quint8 {
        more,
        music,
        crossPlaylist,
        playFill,
        pauseFill,
        playCircleFillMusic,
        repeatMusic,
        repeatOne,
        repeatAll,
        shuffle,
        shuffleOn,
        forwardMusic,
        backwardMusic,
        volume,
        libraryAdd,
        download,
        queueMusic,
        pauseCircleFillMusic,
        down,
        muteIcon,
        volumeIcon,
        volumeThumb,
        music_download,
        favourites,
        favourite_fill,
        watchLater,
        share,
        download_video,
        downloadOffline,
        removeDownload,
        addToFavourite,
        removeFavourite,
        addWatchLater,
        removeWatchLater,
        addToQueue,
        addToPlaylist,
        gotoAlbum,
        shareMenu,
        search,
        playlistDelete,
        playRadio,
        pauseRadio,
        rbtChecked,
        rbtUnchecked,
        rbtDone,
        rbtError,
        timer,
        rbtDivider,
        add,
        tmp,
    };

    constexpr AppImage(Case value) : value_(value) {}

    // The case whose asset name is `name` exactly, if any.
    static std::optional<AppImage> fromRawValue(QStringView name);

    constexpr operator Case() const { return value_; }

    // The asset name ("favorite_border").
    QString rawValue() const;

    // The asset drawn at `size` pixels, or at its own size when `size` is
    // empty; a null image when the resources lack it.
    QImage image(const QSize& size = {}) const;

private:
    Case value_;
};

// A case hashes as its asset name.
size_t qHash(AppImage image, size_t seed = 0);

}  // namespace varnoli
