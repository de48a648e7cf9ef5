#pragma once

#include "models/ContentProtocol.h"

#include <QString>

#include <concepts>
#include <optional>

namespace varnoli {

struct PatchModel;
struct TrackList;
struct PodcastHomePatchItem;

// A stored download, watch-later or favourite record: the fourteen texts the
// store keeps of an item, each of which may hold no value.
template <class T>
concept ContentRecord = requires {
    requires std::same_as<decltype(T::contentID), std::optional<QString>>;
    requires std::same_as<decltype(T::albumID), std::optional<QString>>;
    requires std::same_as<decltype(T::artistID), std::optional<QString>>;
    requires std::same_as<decltype(T::albumName), std::optional<QString>>;
    requires std::same_as<decltype(T::artistName), std::optional<QString>>;
    requires std::same_as<decltype(T::image), std::optional<QString>>;
    requires std::same_as<decltype(T::title), std::optional<QString>>;
    requires std::same_as<decltype(T::contentType), std::optional<QString>>;
    requires std::same_as<decltype(T::playURL), std::optional<QString>>;
    requires std::same_as<decltype(T::duration), std::optional<QString>>;
    requires std::same_as<decltype(T::trackType), std::optional<QString>>;
    requires std::same_as<decltype(T::playlistID), std::optional<QString>>;
    requires std::same_as<decltype(T::playlistName), std::optional<QString>>;
    requires std::same_as<decltype(T::playlistImage), std::optional<QString>>;
};

// The playable item that lists, the player's queue, the menus and the store
// pass around. Converters never fail: what a source lacks becomes the value
// each one names.
struct SongDataModel : FavouriteAddRemoveProtocol, DatabaseProtocol {
    bool isRBT = false;
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    std::optional<QString> podcastShowCode;
    std::optional<QString> trackType;
    std::optional<QString> albumID;
    std::optional<QString> artistID;
    std::optional<QString> artistname;
    std::optional<QString> albumName;
    QString contentID;
    QString image;
    QString title;
    QString contentType = QStringLiteral("S");
    std::optional<QString> playURL;
    QString duration;

    // Copies the item's texts as they are; its track kind is not carried.
    static SongDataModel fromContent(const ContentProtocol auto& item) {
        SongDataModel song;
        song.playListID = item.playListID;
        song.playListName = item.playListName;
        song.playListImage = item.playListImage;
        song.albumID = item.albumID;
        song.artistID = item.artistID;
        song.artistname = item.artistname;
        song.albumName = item.albumName;
        song.contentID = item.contentID;
        song.image = item.image;
        song.title = item.title;
        song.contentType = item.contentType;
        song.playURL = item.playURL;
        song.duration = item.duration;
        return song;
    }

    // One conversion for the download, watch-later and favourite records.
    static SongDataModel fromRecord(const ContentRecord auto& record) {
        SongDataModel song;
        song.playListID = record.playlistID.value_or(QString());
        song.playListName = record.playlistName.value_or(QString());
        song.playListImage = record.playlistImage.value_or(QString());
        song.podcastShowCode = QString();
        song.trackType = record.trackType;
        song.albumID = record.albumID;
        song.artistID = record.artistID;
        song.artistname = record.artistName;
        song.albumName = record.albumName;
        song.contentID = record.contentID.value_or(QString());
        song.image = record.image.value_or(QString());
        song.title = record.title.value_or(QString());
        song.contentType = record.contentType.value_or(QStringLiteral("S"));
        song.playURL = record.playURL.value_or(QString());
        song.duration = record.duration.value_or(QString());
        return song;
    }

    static SongDataModel fromPatch(const PatchModel& patch);
    static SongDataModel fromTrackList(const TrackList& track);
    static SongDataModel fromPodcastItem(const PodcastHomePatchItem& item);
};

static_assert(ContentProtocol<SongDataModel>);

}  // namespace varnoli
