#pragma once

#include <QString>

#include <concepts>

namespace varnoli {

struct PodcastModel;
struct TrackModel;

// An album-like item: nine texts, none of them ever absent.
template <class T>
concept AlbumProtocol = requires {
    requires std::same_as<decltype(T::playURL), QString>;
    requires std::same_as<decltype(T::duration), QString>;
    requires std::same_as<decltype(T::contentID), QString>;
    requires std::same_as<decltype(T::image), QString>;
    requires std::same_as<decltype(T::title), QString>;
    requires std::same_as<decltype(T::contentType), QString>;
    requires std::same_as<decltype(T::artistname), QString>;
    requires std::same_as<decltype(T::albumID), QString>;
    requires std::same_as<decltype(T::artistID), QString>;
};

// The item that opens an album, playlist or podcast page. An unknown value is
// the empty text.
struct AlbumDataModel {
    QString playURL;
    QString duration;
    QString contentID;
    QString image;
    QString title;
    QString contentType;
    QString artistname;
    QString albumID;
    QString artistID;

    // The nine texts of any album-like item.
    template <AlbumProtocol Album>
    static AlbumDataModel fromAlbum(const Album& album) {
        return {album.playURL,     album.duration,   album.contentID, album.image,   album.title,
                album.contentType, album.artistname, album.albumID,   album.artistID};
    }

    // The show of a podcast reply, opened as a show page.
    static AlbumDataModel fromPodcast(const PodcastModel& show);
    // A single track; `contentID` replaces the track's own unless it is empty.
    static AlbumDataModel fromTrack(const TrackModel& track, const QString& contentID);
};

static_assert(AlbumProtocol<AlbumDataModel>);

}  // namespace varnoli
