#pragma once

#include "audio/AudioSources.h"

namespace varnoli {

// Artwork through the library's shared image loader and its caches.
class ImageLoaderArtwork final : public ArtworkLoader {
public:
    void loadArtwork(const QUrl& url, Completion completion) override;
};

}  // namespace varnoli
