#pragma once

#include "audio/AudioPlayerTypes.h"
#include "base/WeakRef.h"

#include <QList>
#include <QString>

namespace varnoli {

class AudioItem;
class AudioPlayer;

// What the engine tells its owner, always on the GUI thread. Every operation
// has a default, so an owner implements only those it cares for.
class AudioPlayerDelegate : public WeakTarget {
public:
    // Only when the state really changed.
    virtual void audioPlayerDidChangeStateFrom(AudioPlayer&, const AudioPlayerState& /*from*/,
                                               const AudioPlayerState& /*to*/) {}
    // Asked for every item the queue is about to hand out; a refused item is skipped.
    virtual bool audioPlayerShouldStartPlaying(AudioPlayer&, const AudioItem&) { return true; }
    // A new item's media player is in place and about to play.
    virtual void audioPlayerWillStartPlaying(AudioPlayer&, AudioItem&) {}
    // Every half second of playback; the percentage runs from 0 to 100.
    virtual void audioPlayerDidUpdateProgressionTo(AudioPlayer&, double /*time*/, float /*percentageRead*/) {}
    virtual void audioPlayerDidFindDuration(AudioPlayer&, double /*duration*/, AudioItem&) {}
    // The source's tags, after they filled the item's empty descriptions.
    virtual void audioPlayerDidUpdateEmptyMetadataOn(AudioPlayer&, AudioItem&,
                                                     const QList<platform::MediaMetadataItem>&) {}
    // The media player loaded the stretch from `earliest` to `latest` seconds.
    virtual void audioPlayerDidLoadRange(AudioPlayer&, double /*earliest*/, double /*latest*/) {}
    // No stream address could be had; the text says why.
    virtual void audioPlayerPlayerUrlError(AudioPlayer&, const QString& /*error*/) {}
};

}  // namespace varnoli
