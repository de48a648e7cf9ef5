/*
 * Binds views to the shared image loader: loadImage registers the view with its image setter,
 * placeholder and completion, and loadSizedImage first builds a sized catalogue address.
 */
#include "core/ImageViewLoading.h"

#include "core/TextHelpers.h"
#include "platform/Url.h"
#include "ui/ImageView.h"

namespace varnoli {

void loadImage(ui::ImageView& view, const std::optional<QUrl>& url, const QImage& placeholder,
               platform::ImageLoader::Completion completion) {
    // The loader stops calling once the view is destroyed.
    platform::ImageLoader::shared().setImage(
        &view, url, [&view](const QImage& image) { view.setImage(image); }, placeholder,
        std::move(completion));
}

// The address goes through imageURL, so spaces are encoded and either the size placeholder is
// filled in or "_myzr" goes before an extension.
void loadSizedImage(ui::ImageView& view, const QString& address, qint64 pixels, const QImage& placeholder) {
    loadImage(view, platform::makeUrl(imageURL(address, pixels)), placeholder);
}

}  // namespace varnoli
