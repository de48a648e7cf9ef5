/*
 * Builds album items from a podcast show or a single track, copying each source field into the
 * matching text and leaving fields the source lacks empty.
 */
#include "models/AlbumDataModel.h"

#include "models/catalogue/TrackResponse.h"
#include "models/feature/PodcastAudioResponse.h"

namespace varnoli {

AlbumDataModel AlbumDataModel::fromPodcast(const PodcastModel& show) {
    AlbumDataModel album;
    // The show's numeric id becomes text, so 42 gives "42".
    album.contentID = QString::number(show.id);
    album.image = show.imageURL;
    album.title = show.name;
    album.contentType = show.contentType;
    return album;
}

AlbumDataModel AlbumDataModel::fromTrack(const TrackModel& track, const QString& contentID) {
    AlbumDataModel album;
    album.playURL = track.playURL;
    album.duration = track.duration;
    album.contentID = contentID.isEmpty() ? track.contentID : contentID;
    album.image = track.image;
    album.title = track.title;
    album.contentType = track.contentType;
    album.artistname = track.artistname;
    album.albumID = track.albumID;
    album.artistID = track.artistID;
    return album;
}

}  // namespace varnoli
