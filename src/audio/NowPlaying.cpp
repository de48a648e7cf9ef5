/*
 * Builds one whole now-playing record from the item's title, artist, album, track position and
 * artwork, plus the given duration, elapsed time and rate. It is set in one call, so every field
 * is replaced together.
 */
#include "audio/NowPlaying.h"

#include "audio/AudioItem.h"

namespace varnoli {

void setNowPlaying(platform::NowPlayingCenter& center, const AudioItem& item, std::optional<double> duration,
                   std::optional<double> elapsed, float rate) {
    center.setNowPlayingInfo(platform::NowPlayingInfo{
        .title = item.title(),
        .artist = item.artist(),
        .albumTitle = item.album(),
        .albumTrackCount = item.trackCount(),
        .albumTrackNumber = item.trackNumber(),
        .artwork = item.artwork(),
        .playbackDuration = duration,
        .elapsedPlaybackTime = elapsed,
        .playbackRate = rate,
    });
}

}  // namespace varnoli
