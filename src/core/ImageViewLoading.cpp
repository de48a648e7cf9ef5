#include "core/ImageViewLoading.h"

#include "ui/ImageView.h"

namespace varnoli {

void loadImage(ui::ImageView& view, const std::optional<QUrl>& url, const QImage& placeholder,
               platform::ImageLoader::Completion completion) {
    // The loader stops calling once the view is destroyed.
    platform::ImageLoader::shared().setImage(
        &view, url, [&view](const QImage& image) { view.setImage(image); }, placeholder,
        std::move(completion));
}

}  // namespace varnoli
