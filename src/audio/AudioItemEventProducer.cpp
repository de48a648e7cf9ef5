/*
 * Forwards the description signals of one AudioItem as AudioItemEvents through emitEvent, but only
 * while producing is on. The methods share item_, connections_ and listening_: setItem drops the
 * old item's connections before taking the new one, and startProducingEvents connects once per
 * item until stopped.
 */
#include "audio/AudioItemEventProducer.h"

#include "audio/AudioItem.h"

namespace varnoli {

AudioItemEventProducer::~AudioItemEventProducer() {
    stopProducingEvents();
}

void AudioItemEventProducer::setItem(std::shared_ptr<AudioItem> item) {
    stopProducingEvents();
    item_ = std::move(item);
}

void AudioItemEventProducer::startProducingEvents() {
    // Without an item nothing is connected; a second start while listening would double every
    // event.
    if (!item_ || listening_) {
        return;
    }
    const std::pair<void (AudioItem::*)(), AudioItemEvent> watched[] = {
        {&AudioItem::artistChanged, AudioItemEvent::updatedArtist},
        {&AudioItem::titleChanged, AudioItemEvent::updatedTitle},
        {&AudioItem::albumChanged, AudioItemEvent::updatedAlbum},
        {&AudioItem::trackCountChanged, AudioItemEvent::updatedTrackCount},
        {&AudioItem::trackNumberChanged, AudioItemEvent::updatedTrackNumber},
        {&AudioItem::artworkChanged, AudioItemEvent::updatedArtwork},
    };
    for (const auto& [signal, event] : watched) {
        // The lambda captures its own event by value, so each connection reports its own change.
        connections_.push_back(connect(item_.get(), signal, this, [this, event] { emitEvent(event); }));
    }
    listening_ = true;
}

void AudioItemEventProducer::stopProducingEvents() {
    if (!item_ || !listening_) {
        return;
    }
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    listening_ = false;
}

}  // namespace varnoli
