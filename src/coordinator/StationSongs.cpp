/*
 * Converts each playlist track into a song, then overwrites its artist name with the track's
 * artist field.
 */
#include "coordinator/StationSongs.h"

namespace varnoli {

QList<SongDataModel> stationSongs(const QList<PlaylistSong>& tracks) {
    QList<SongDataModel> songs;
    songs.reserve(tracks.size());
    for (const PlaylistSong& track : tracks) {
        SongDataModel song = SongDataModel::fromContent(track);
        song.artistname = track.artist;
        songs << song;
    }
    return songs;
}

}  // namespace varnoli
