#pragma once

#include "models/ContentConversions.h"
#include "models/ContentProtocol.h"

#include <memory>

namespace varnoli {

// Any content item, kept as its own type: shared components (the more menu)
// read its common texts, and hand it back to the screen that gave it, which
// knows what it is.
class AnyContent {
public:
    template <ContentProtocol T>
    AnyContent(T item)  // NOLINT: implicit on purpose, any content item is one
        : self_(std::make_shared<const Model<T>>(std::move(item))) {}

    // The item's texts as a song carries them.
    const SongDataModel& toSongDataModel() const { return self_->song; }
    VideoDataModel toVideoDataModel() const { return self_->toVideoDataModel(); }

    // The item itself when it is a `T`, else null.
    template <ContentProtocol T>
    const T* as() const {
        const auto* model = dynamic_cast<const Model<T>*>(self_.get());
        return model != nullptr ? &model->item : nullptr;
    }

private:
    struct Concept {
        explicit Concept(SongDataModel converted) : song(std::move(converted)) {}
        virtual ~Concept() = default;
        virtual VideoDataModel toVideoDataModel() const = 0;

        const SongDataModel song;
    };

    template <ContentProtocol T>
    struct Model final : Concept {
        explicit Model(T value) : Concept(varnoli::toSongDataModel(value)), item(std::move(value)) {}
        VideoDataModel toVideoDataModel() const override { return varnoli::toVideoDataModel(item); }

        const T item;
    };

    std::shared_ptr<const Concept> self_;
};

}  // namespace varnoli
