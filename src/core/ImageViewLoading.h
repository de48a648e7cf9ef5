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

// The same for a catalogue picture address, asked at `pixels` (its size
// placeholder filled in).
void loadSizedImage(ui::ImageView& view, const QString& address, qint64 pixels,
                    const QImage& placeholder = {});

}  // namespace varnoli
