#pragma once

// The keys of the texts the library's own screens show, one enumeration per
// area of the interface. `localized(key)` gives a case's text; a case's raw
// value is its name, and enumerations that share a raw value share its text.

#include "core/LocalizedText.h"

namespace varnoli {

// Section headers and see-all buttons.
enum class SectionTitleKey { seeAll, popularArtist, search };

template <>
struct TextKeyRawValues<SectionTitleKey> {
    static constexpr QStringView values[] = {u"seeAll", u"popularArtist", u"search"};
};

// The artist page and its cells.
enum class ArtistSectionKey { biography, readMore, less, favouriteSongs, listenTo, albums, youMightLike };

template <>
struct TextKeyRawValues<ArtistSectionKey> {
    static constexpr QStringView values[] = {u"biography", u"readMore", u"less",        u"favouriteSongs",
                                             u"listenTo",  u"albums",   u"youMightLike"};
};

// Toasts and short captions.
enum class ToastMessageKey {
    done,
    back,
    downloadStart,
    downloadComplete,
    removeFromDownload,
    videoRemoveFromWatchLater,
    videAddedToWatchLater,
};

template <>
struct TextKeyRawValues<ToastMessageKey> {
    static constexpr QStringView values[] = {u"done",
                                             u"back",
                                             u"downloadStart",
                                             u"downloadComplete",
                                             u"removeFromDownload",
                                             u"videoRemoveFromWatchLater",
                                             u"videAddedToWatchLater"};
};

// Titles of the more-menu rows, also used by favourite and download toasts.
// Rows take their titles by name: this order is not the rows' order.
enum class MenuTitleKey {
    downloadOffline,
    removeFromDownload,
    addtoFavourites,
    removeFromFavourites,
    addtoWatchLater,
    removeFromWatchLater,
    addtoQueue,
    addtoPlaylist,
    gotoAlbum,
    gotoArtist,
    share,
    removeFromPlaylist,
    deletePlaylist,
};

template <>
struct TextKeyRawValues<MenuTitleKey> {
    static constexpr QStringView values[] = {
        u"downloadOffline", u"removeFromDownload",   u"addtoFavourites", u"removeFromFavourites",
        u"addtoWatchLater", u"removeFromWatchLater", u"addtoQueue",      u"addtoPlaylist",
        u"gotoAlbum",       u"gotoArtist",           u"share",           u"removeFromPlaylist",
        u"deletePlaylist"};
};

// Title labels of list screens.
enum class ScreenTitleKey {
    popularArtist,
    popularBrand,
    popularAlbum,
    topTrending,
    musicVideo,
    topTrendingLocalMusic,
    watchLater,
    latestRelease,
    madeForYou,
    myDownloads,
    allGenres,
    myPlaylist,
    home,
    popularPodcast,
    album,
};

template <>
struct TextKeyRawValues<ScreenTitleKey> {
    static constexpr QStringView values[] = {u"popularArtist", u"popularBrand",   u"popularAlbum",
                                             u"topTrending",   u"musicVideo",     u"topTrendingLocalMusic",
                                             u"watchLater",    u"latestRelease",  u"madeForYou",
                                             u"myDownloads",   u"allGenres",      u"myPlaylist",
                                             u"home",          u"popularPodcast", u"album"};
};

// Section titles of a podcast episode's page.
enum class EpisodeSectionKey { aboutEpisode, moreEpissode, episodes };

template <>
struct TextKeyRawValues<EpisodeSectionKey> {
    static constexpr QStringView values[] = {u"aboutEpisode", u"moreEpissode", u"episodes"};
};

// Option buttons of the music-video player's header.
enum class VideoMenuKey { download, share, watchLater, removeWatchLater, saved, favourites };

template <>
struct TextKeyRawValues<VideoMenuKey> {
    static constexpr QStringView values[] = {u"download",         u"share", u"watchLater",
                                             u"removeWatchLater", u"saved", u"favourites"};
};

// Filter chips.
enum class ChipTitleKey { all, album, artist, songs, videos, podcast };

template <>
struct TextKeyRawValues<ChipTitleKey> {
    static constexpr QStringView values[] = {u"all", u"album", u"artist", u"songs", u"videos", u"podcast"};
};

// The create-playlist and add-to-playlist sheets. Their raw values begin
// with a capital already, so each is its own table key.
enum class PlaylistSheetKey {
    CreateNewPlaylist,
    TypePlaylistName,
    AddToPlaylist,
    AddToPlayListSubtitle,
    SavePlaylist
};

template <>
struct TextKeyRawValues<PlaylistSheetKey> {
    static constexpr QStringView values[] = {u"CreateNewPlaylist", u"TypePlaylistName", u"AddToPlaylist",
                                             u"AddToPlayListSubtitle", u"SavePlaylist"};
};

// The radio screen.
enum class RadioKey { radio, emptyStation };

template <>
struct TextKeyRawValues<RadioKey> {
    static constexpr QStringView values[] = {u"radio", u"emptyStation"};
};

// The caller-tune offer, confirmation and result sheets.
enum class CallerTuneKey {
    callerTune,
    callerTuneOffer,
    setCallerTune,
    confirmCallerTune,
    confirmCallerTuneDetail,
    autoRenew,
    confirm,
    callerTuneDone,
    callerTuneDoneDetail,
    callerTuneFailed,
    callerTuneFailedDetail,
    close,
};

template <>
struct TextKeyRawValues<CallerTuneKey> {
    static constexpr QStringView values[] = {
        u"callerTune",        u"callerTuneOffer",         u"setCallerTune",
        u"confirmCallerTune", u"confirmCallerTuneDetail", u"autoRenew",
        u"confirm",           u"callerTuneDone",          u"callerTuneDoneDetail",
        u"callerTuneFailed",  u"callerTuneFailedDetail",  u"close"};
};

// The user's playlists screen.
enum class MyPlaylistKey { noPlaylistYet };

template <>
struct TextKeyRawValues<MyPlaylistKey> {
    static constexpr QStringView values[] = {u"noPlaylistYet"};
};

// The toast of an action that needs a signed-in user when none is.
inline QString userNotLogInMessage() {
    return localizedText(tableKey(u"userNotLogIn"));
}

}  // namespace varnoli
