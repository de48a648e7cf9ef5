/*
 * Forwards each artwork request to the process-wide shared image loader, passing the caller's
 * completion on.
 */
#include "audio/ImageLoaderArtwork.h"

#include "platform/ImageLoader.h"

namespace varnoli {

void ImageLoaderArtwork::loadArtwork(const QUrl& url, Completion completion) {
    platform::ImageLoader::shared().load(url, std::move(completion));
}

}  // namespace varnoli
