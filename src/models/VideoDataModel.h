#pragma once

#include "models/ContentProtocol.h"

#include <QString>

#include <optional>

namespace varnoli {

// The item of video lists, the music-video player and the watch-later store.
struct VideoDataModel : FavouriteAddRemoveProtocol, WatchLaterProtocol, DatabaseProtocol {
    std::optional<QString> playListID;
    std::optional<QString> playListName;
    std::optional<QString> playListImage;
    QString contentID;
    std::optional<QString> albumID;
    std::optional<QString> artistID;
    std::optional<QString> artistname;
    std::optional<QString> albumName;
    QString image;
    QString title;
    QString contentType;
    std::optional<QString> trackType;
    QString duration;
    std::optional<QString> artist;  // the name the video rows show
    std::optional<QString> type;    // sent as the stream kind
    std::optional<QString> playURL;
    bool isRBT = false;

    // Copies the item's texts as they are, but not its playlist fields; the
    // shown artist and the stream kind come from its artist name and type.
    static VideoDataModel fromContent(const ContentProtocol auto& item) {
        VideoDataModel video;
        video.contentID = item.contentID;
        video.albumID = item.albumID;
        video.artistID = item.artistID;
        video.artistname = item.artistname;
        video.albumName = item.albumName;
        video.image = item.image;
        video.title = item.title;
        video.contentType = item.contentType;
        video.trackType = item.trackType;
        video.duration = item.duration;
        video.artist = item.artistname;
        video.type = item.contentType;
        video.playURL = item.playURL;
        return video;
    }
};

static_assert(ContentProtocol<VideoDataModel>);

}  // namespace varnoli
