/*
 * Builds song items from a home section patch, a track list entry and a podcast home item. Each
 * converter starts from a default song and copies what its source has. Absent texts become empty
 * texts, and a missing content type falls back to "S".
 */
#include "models/SongDataModel.h"

#include "models/feature/HomeResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "models/feature/PodcastHomeResponse.h"

namespace varnoli {

SongDataModel SongDataModel::fromPatch(const PatchModel& patch) {
    SongDataModel song;
    song.playListID = patch.playListID.value_or(QString());
    song.playListName = patch.playListName.value_or(QString());
    song.playListImage = patch.playListImage.value_or(QString());
    // A patch carries no show code, so the show code is set to an empty text and not left absent.
    song.podcastShowCode = QString();
    song.trackType = patch.trackType;
    song.albumID = patch.albumID;
    song.artistID = patch.artistID;
    song.artistname = patch.artist;
    song.albumName = patch.albumName;
    song.contentID = patch.contentID.value_or(QString());
    song.image = patch.image;
    song.title = patch.title.value_or(QString());
    // This matches the member default, so a patch with no content type gets the "S" code.
    song.contentType = patch.contentType.value_or(QStringLiteral("S"));
    song.playURL = patch.playURL.value_or(QString());
    song.duration = patch.duration.value_or(QString());
    return song;
}

SongDataModel SongDataModel::fromTrackList(const TrackList& track) {
    SongDataModel song;
    song.trackType = track.trackType;
    // Track list entries carry no album or artist identifiers, so these become empty texts. The
    // playlist fields and show code stay absent.
    song.albumID = QString();
    song.artistID = QString();
    song.artistname = track.starring;
    song.albumName = QString();
    // The numeric id becomes its decimal text: 4217 gives "4217".
    song.contentID = QString::number(track.id);
    song.image = track.imageURL;
    song.title = track.name;
    song.contentType = track.contentType;
    song.playURL = track.playURL;
    song.duration = track.duration;
    return song;
}

SongDataModel SongDataModel::fromPodcastItem(const PodcastHomePatchItem& item) {
    SongDataModel song;
    song.playListID = QString();
    song.playListName = QString();
    song.playListImage = QString();
    // Only this converter fills the show code. The presenter stands in as the artist name.
    song.podcastShowCode = item.showCode;
    song.trackType = item.trackType;
    song.albumID = QString();
    song.artistID = QString();
    song.artistname = item.presenter;
    song.albumName = QString();
    song.contentID = item.episodeID;
    song.image = item.imageURL;
    song.title = item.episodeName;
    song.contentType = item.contentType;
    song.playURL = item.playURL;
    song.duration = item.duration;
    return song;
}

}  // namespace varnoli
