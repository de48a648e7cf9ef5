#pragma once

#include "audio/EventProducer.h"

#include <memory>
#include <vector>

namespace varnoli {

class AudioItem;

// Reports every change of the watched item's descriptions: artist, title,
// album, track count, track number and artwork.
class AudioItemEventProducer final : public EventProducer {
    Q_OBJECT

public:
    using EventProducer::EventProducer;
    ~AudioItemEventProducer() override;

    // Stops producing for the old item first.
    void setItem(std::shared_ptr<AudioItem> item);

    void startProducingEvents() override;
    void stopProducingEvents() override;

private:
    std::shared_ptr<AudioItem> item_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace varnoli
