#pragma once

#include "platform/ImageLoader.h"

#include <QImage>
#include <QUrl>

#include <optional>

namespace varnoli {

namespace ui {
class ImageView;
}

// Shows the picture at `url` in `view` through the library's image loader:
// `placeholder` until it arrives, nothing once the view is gone, and only the
// latest picture asked for a reused view.
void loadImage(ui::ImageView& view, const std::optional<QUrl>& url, const QImage& placeholder = {},
               platform::ImageLoader::Completion completion = {});

}  // namespace varnoli
