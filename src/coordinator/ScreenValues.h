/*
 * Declares the route records as plain aggregates: a static class name that is the factory's key,
 * the members a route fills and, for records with members, a constexpr fields() tuple pairing each
 * member pointer with its display name. A record with no members has no fields(), so
 * describeValues yields no lines for it and its placeholder shows only the title.
 * RoutedScreenValues gathers every record into one tuple type.
 */
#pragma once

// What each route hands the screen it opens: one record per screen class,
// named after the class. The screen factory passes the record, with the
// coordinator, to the screen registered under `className`; until that screen
// exists, its placeholder shows the record. `fields()` names the values for
// the placeholder; a screen reads the members directly.

#include "coordinator/RBTSubscriptionProtocol.h"
#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PodcastAudioResponse.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <tuple>

namespace varnoli {

namespace ui {
// Only held through a shared pointer in these records, so the full type is not needed here.
class GradientLayer;
}

// A record's member under the name the screen gives it.
template <class Record, class Value>
struct NamedValue {
    // Printed before the colon on the placeholder's line.
    const char* name;
    // The member is read as values.*member, so the name and the member it labels always belong to
    // the same record type.
    Value Record::*member;
};

// Deduces Record and Value from the member pointer, so fields() need not spell out either; for
// example, named("index", &MusicVideoPlayerVCValues::index) gives a NamedValue of that record and
// qint64.
template <class Record, class Value>
constexpr NamedValue<Record, Value> named(const char* name, Value Record::*member) {
    return {name, member};
}

// Screens that take nothing but the coordinator.
struct HomeVCValues {
    // The factory's lookup key, converted to a QString as Latin-1, so a registered maker must use
    // exactly this text.
    static constexpr const char* className = "HomeVC";
};
struct RadioVCValues {
    static constexpr const char* className = "RadioVC";
};
struct MyDownloadVCValues {
    static constexpr const char* className = "MyDownloadVC";
};
struct MyPlaylistVCValues {
    static constexpr const char* className = "MyPlaylistVC";
};
struct FavouriteContentVCValues {
    static constexpr const char* className = "FavouriteContentVC";
};
struct FeaturePodcastVCValues {
    static constexpr const char* className = "FeaturePodcastVC";
};
struct PodcastHomeVCValues {
    static constexpr const char* className = "PodcastHomeVC";
};
struct SearchVCValues {
    static constexpr const char* className = "SearchVC";
};
// The one player of the process; the coordinator fills it after it is made.
struct MusicPlayerVCValues {
    static constexpr const char* className = "MusicPlayerVC";
};

// dataSource prints its count and at most three albums, each as title (contentID).
struct PopularAlbumTopTrendingVCValues {
    static constexpr const char* className = "PopularAlbumTopTrendingVC";
    QString titleString;
    QList<AlbumDataModel> dataSource;

    // Only literal names and member pointers are built here, so this can be constexpr; the tuple's
    // order is the order of the placeholder's lines.
    static constexpr auto fields() {
        using R = PopularAlbumTopTrendingVCValues;
        return std::tuple{named("titleString", &R::titleString), named("dataSource", &R::dataSource)};
    }
};

struct PopularArtistBrandVCValues {
    static constexpr const char* className = "PopularArtistBrandVC";
    QString titleString;
    // Absent: the screen loads the popular artists itself.
    std::optional<QList<ArtistDataModel>> dataSource;

    static constexpr auto fields() {
        using R = PopularArtistBrandVCValues;
        return std::tuple{named("titleString", &R::titleString), named("dataSource", &R::dataSource)};
    }
};

// Screens no route opens; the factory and the demo make them.
struct MadeForYouVCValues {
    static constexpr const char* className = "MadeForYouVC";
};
struct AllGenreVCValues {
    static constexpr const char* className = "AllGenreVC";
};
struct PopularPodcastVCValues {
    static constexpr const char* className = "PopularPodcastVC";
};

struct WebViewVCValues {
    static constexpr const char* className = "WebViewVC";
    // An absent value prints as none on the placeholder.
    std::optional<QString> pwaUrl;
    std::optional<QString> redirectUrl;
    // Defaults to false, so a route that leaves it unset still passes a defined value.
    bool isFromHome = false;

    static constexpr auto fields() {
        using R = WebViewVCValues;
        return std::tuple{named("pwaUrl", &R::pwaUrl), named("redirectUrl", &R::redirectUrl),
                          named("isFromHome", &R::isFromHome)};
    }
};

struct RBTSubscriptionConfirmValues {
    static constexpr const char* className = "RBTSubscriptionConfirm";
    // Optional, so a route without a song still opens the screen; the placeholder then shows song:
    // none.
    std::optional<SongDataModel> song;

    static constexpr auto fields() { return std::tuple{named("song", &RBTSubscriptionConfirmValues::song)}; }
};

// The caller-tune offer for one song, a bottom sheet that tells the page
// that opened it when the user accepts.
struct RBTSetVCValues {
    static constexpr const char* className = "RBTSetVC";
    // A static constant rather than a member, so it is not listed in fields().
    static constexpr double sheetHeight = 270;
    std::optional<SongDataModel> song;
    // Not listed in fields(), so the placeholder shows only the song.
    WeakRef<RBTSubscriptionProtocol> delegate;

    static constexpr auto fields() { return std::tuple{named("song", &RBTSetVCValues::song)}; }
};

struct AlbumDetailsVCValues {
    static constexpr const char* className = "AlbumDetailsVC";
    std::optional<AlbumDataModel> albumData;

    static constexpr auto fields() {
        return std::tuple{named("albumData", &AlbumDetailsVCValues::albumData)};
    }
};

struct ArtistDetailsVCValues {
    static constexpr const char* className = "ArtistDetailsVC";
    std::optional<ArtistDataModel> artistDetails;
    // A plain list, not optional, so having no other artists prints as 0 items.
    QList<ArtistDataModel> otherArtist;

    static constexpr auto fields() {
        using R = ArtistDetailsVCValues;
        return std::tuple{named("artistDetails", &R::artistDetails), named("otherArtist", &R::otherArtist)};
    }
};

struct PlaylistVCValues {
    static constexpr const char* className = "PlaylistVC";
    QString titleString;
    // When absent this prints none, which is distinct from an empty list printing 0 items.
    std::optional<QList<PatchModel>> playlists;

    static constexpr auto fields() {
        using R = PlaylistVCValues;
        return std::tuple{named("titleString", &R::titleString), named("playlists", &R::playlists)};
    }
};

struct CreatePlaylistVCValues {
    static constexpr const char* className = "CreatePlaylistVC";
    bool isCreate = false;
    // The item to add to a playlist (add mode only).
    std::optional<SongDataModel> content;

    static constexpr auto fields() {
        using R = CreatePlaylistVCValues;
        return std::tuple{named("isCreate", &R::isCreate), named("content", &R::content)};
    }
};

struct MyPlaylistDetailsVCValues {
    static constexpr const char* className = "MyPlaylistDetailsVC";
    std::optional<UserPlaylistModel> playlistData;
    // Printed only as whether it is set, since the layer has no readable form here.
    std::shared_ptr<ui::GradientLayer> gradientLayer;

    static constexpr auto fields() {
        using R = MyPlaylistDetailsVCValues;
        return std::tuple{named("playlistData", &R::playlistData), named("gradientLayer", &R::gradientLayer)};
    }
};

struct LatestReleaseWatchLaterVCValues {
    static constexpr const char* className = "LatestReleaseWatchLaterVC";
    bool isWatchLater = false;

    static constexpr auto fields() {
        return std::tuple{named("isWatchLater", &LatestReleaseWatchLaterVCValues::isWatchLater)};
    }
};

struct MusicVideoPlayerVCValues {
    static constexpr const char* className = "MusicVideoPlayerVC";
    QList<VideoDataModel> videos;
    // The start position in videos; for example, 2 with five videos prints index: 2.
    qint64 index = 0;

    static constexpr auto fields() {
        using R = MusicVideoPlayerVCValues;
        return std::tuple{named("videos", &R::videos), named("index", &R::index)};
    }
};

struct TopTrendingMusicVideoVCValues {
    static constexpr const char* className = "TopTrendingMusicVideoVC";
    QString titleString;
    QList<VideoDataModel> dataSource;

    static constexpr auto fields() {
        using R = TopTrendingMusicVideoVCValues;
        return std::tuple{named("titleString", &R::titleString), named("dataSource", &R::dataSource)};
    }
};

struct PodcastAudioVCValues {
    static constexpr const char* className = "PodcastAudioVC";
    std::optional<EpisodeModel> episode;
    // Like the other bool fields, this prints as true or false.
    bool isShow = false;

    static constexpr auto fields() {
        using R = PodcastAudioVCValues;
        return std::tuple{named("episode", &R::episode), named("isShow", &R::isShow)};
    }
};

// Every record above: the screens the coordinator's routes open.
using RoutedScreenValues =
    std::tuple<HomeVCValues, RadioVCValues, MyDownloadVCValues, MyPlaylistVCValues, FavouriteContentVCValues,
               FeaturePodcastVCValues, PodcastHomeVCValues, SearchVCValues, MusicPlayerVCValues,
               PopularAlbumTopTrendingVCValues, PopularArtistBrandVCValues, WebViewVCValues, RBTSetVCValues,
               RBTSubscriptionConfirmValues, AlbumDetailsVCValues, ArtistDetailsVCValues, PlaylistVCValues,
               CreatePlaylistVCValues, MyPlaylistDetailsVCValues, LatestReleaseWatchLaterVCValues,
               MusicVideoPlayerVCValues, TopTrendingMusicVideoVCValues, PodcastAudioVCValues>;

}  // namespace varnoli
